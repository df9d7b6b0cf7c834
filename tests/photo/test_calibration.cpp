// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the readings' shares into the probabilities the reader offers: the best reading's
// probability follows its share alone, whatever readings come after it, and the others
// split what is left without passing the best.
#include "Candidates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using photo::detail::Ranked;

Ranked withShares(const std::vector<double>& shares)
{
    Ranked ranked;
    for (double s : shares) {
        photo::Candidate c;
        c.probability = s;
        ranked.candidates.push_back(c);
    }
    return ranked;
}

struct Shares {
    std::string name;
    std::vector<double> shares; // best first
};

class Calibration : public testing::TestWithParam<Shares> {};

TEST_P(Calibration, TheBestFollowsItsOwnShareAndTheOthersSplitTheRest)
{
    const std::vector<double>& shares = GetParam().shares;
    const Ranked alone = photo::detail::calibrated(withShares({shares.front()}));
    const Ranked all = photo::detail::calibrated(withShares(shares));
    ASSERT_FALSE(all.candidates.empty());
    const double best = all.candidates.front().probability;
    EXPECT_DOUBLE_EQ(best, alone.candidates.front().probability);
    EXPECT_GT(best, 0);
    EXPECT_LT(best, 1);
    double sum = 0;
    for (std::size_t k = 0; k < all.candidates.size(); ++k) {
        const double p = all.candidates[k].probability;
        EXPECT_LE(p, best) << "reading " << k + 1;
        if (k >= 1 && p < best) {
            // Uncapped runners-up keep the proportions of their shares.
            EXPECT_NEAR(p / (1 - best), shares[k] / (1 - shares.front()), 1e-9)
                << "reading " << k + 1;
        }
        sum += p;
    }
    EXPECT_LE(sum, 1 + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Shares, Calibration,
                         testing::Values(Shares{"Alone", {0.97}},
                                         Shares{"SpreadOut", {0.6, 0.3, 0.1}},
                                         Shares{"CloseRunnerUp", {0.45, 0.44, 0.11}},
                                         Shares{"FaintBest", {0.1, 0.09, 0.08}}),
                         [](const testing::TestParamInfo<Shares>& info) {
                             return info.param.name;
                         });

TEST(Calibration, ALargerShareIsNeverOfferedWithLessProbability)
{
    double previous = 0;
    for (double share = 0.05; share < 1; share += 0.05) {
        const double p = photo::detail::calibrated(withShares({share})).candidates[0].probability;
        EXPECT_GE(p, previous) << "share " << share;
        previous = p;
    }
}

} // namespace
