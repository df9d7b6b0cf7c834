// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence reading's arithmetic on column scores made by hand: the probability the
// beam search gives a band set against every alignment counted one by one, the search
// and the band centres on a strip whose columns plainly show their bands; the readings of
// two networks mixed.
#include "Candidates.h"
#include "Sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using photo::detail::ColumnScores;
using photo::detail::NetworkScores;

namespace {

constexpr int Classes = 13, Blank = 0, Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5,
              Yellow = 7, Green = 8, Violet = 10, Grey = 11;

// Each column shows its class with probability sure, the rest shared evenly.
ColumnScores columnsShowing(const std::vector<int>& columns, double sure = 0.9)
{
    ColumnScores scores(int(columns.size()), Classes, CV_32F);
    for (int t = 0; t < scores.rows; ++t) {
        for (int c = 0; c < Classes; ++c)
            scores.at<float>(t, c) =
                float(std::log(c == columns[std::size_t(t)] ? sure : (1 - sure) / (Classes - 1)));
    }
    return scores;
}

// Every path of classes through the columns that collapses (repeats merged, no-band
// left out) to the set, summed one by one.
double bruteForce(const ColumnScores& scores, const std::vector<int>& set)
{
    std::vector<int> path(std::size_t(scores.rows), 0);
    double total = 0;
    for (;;) {
        std::vector<int> collapsed;
        double p = 1;
        for (int t = 0; t < scores.rows; ++t) {
            const int c = path[std::size_t(t)];
            p *= std::exp(scores.at<float>(t, c));
            if (c != Blank && (t == 0 || path[std::size_t(t - 1)] != c))
                collapsed.push_back(c);
        }
        if (collapsed == set)
            total += p;
        std::size_t k = 0;
        while (k < path.size() && ++path[k] == Classes)
            path[k++] = 0;
        if (k == path.size())
            return std::log(total);
    }
}

struct SetCase {
    std::string name;
    std::vector<int> set;
};

// The probability the search gave a set, -infinity where it found none.
double searched(const std::vector<photo::detail::Sequence>& found, const std::vector<int>& set)
{
    for (const auto& s : found) {
        if (s.colours == set)
            return s.logProbability;
    }
    return -INFINITY;
}

class SequenceProbability : public testing::TestWithParam<SetCase> {};

TEST_P(SequenceProbability, IsTheSumOverEveryAlignment)
{
    static const ColumnScores scores = columnsShowing({Brown, Blank, Black, Black, Gold}, 0.6);
    // A beam wide enough to keep every set, searched once for all the cases.
    static const auto everySet = photo::detail::likeliestSequences(scores, 1 << 20);
    EXPECT_NEAR(searched(everySet, GetParam().set), bruteForce(scores, GetParam().set), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, SequenceProbability,
    testing::Values(SetCase{"NoBand", {}}, SetCase{"OneBand", {Brown}},
                    SetCase{"TwoOfOneColourNeedAGapBetween", {Black, Black}},
                    SetCase{"TheColumnsOwnSet", {Brown, Black, Gold}},
                    SetCase{"ASetLongerThanTheGapsAllow", {Brown, Black, Black, Gold}}),
    [](const testing::TestParamInfo<SetCase>& info) { return info.param.name; });

// Bands evenly laid out, the tolerance band set apart by apart columns more: by default
// brown, black, black, gold, two black bands in a row told apart by the body between.
std::vector<int> plainStrip(const std::vector<int>& set = {Brown, Black, Black, Gold},
                            int apart = 4)
{
    std::vector<int> columns(4, Blank);
    for (std::size_t k = 0; k < set.size(); ++k) {
        if (k + 1 == set.size())
            columns.insert(columns.end(), std::size_t(apart), Blank);
        columns.insert(columns.end(), 4, set[k]);
        columns.insert(columns.end(), 4, Blank);
    }
    return columns;
}

TEST(SequenceSearch, FindsThePlainSetFirstWithItsRepeatedColour)
{
    const auto found = photo::detail::likeliestSequences(columnsShowing(plainStrip()));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().colours, (std::vector<int>{Brown, Black, Black, Gold}));
    for (std::size_t k = 1; k < found.size(); ++k)
        EXPECT_LE(found[k].logProbability, found[k - 1].logProbability);
}

TEST(SequenceSearch, PlacesEachBandInTheMiddleOfItsColumns)
{
    const ColumnScores scores = columnsShowing(plainStrip());
    const std::vector<double> centres =
        photo::detail::bandCentres(scores, {Brown, Black, Black, Gold});
    const double columns = scores.rows;
    const std::vector<double> expected{6 / columns, 14 / columns, 22 / columns, 34 / columns};
    ASSERT_EQ(centres.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(centres[k], expected[k], 0.5 / columns) << "band " << k + 1;
}

TEST(SequenceMixture, TwoAlikeNetworksReadAsOne)
{
    const ColumnScores scores = columnsShowing(plainStrip(), 0.7);
    const auto once = photo::detail::rank(std::vector<NetworkScores>{{scores, 1}});
    const auto twice =
        photo::detail::rank(std::vector<NetworkScores>{{scores, 0.25}, {scores, 0.75}});
    ASSERT_EQ(once.candidates.size(), twice.candidates.size());
    for (std::size_t k = 0; k < once.candidates.size(); ++k) {
        EXPECT_EQ(once.candidates[k].colours, twice.candidates[k].colours);
        EXPECT_NEAR(once.candidates[k].probability, twice.candidates[k].probability, 1e-9);
    }
}

// A set's share among the candidates, 0 where it is not one of them.
double shareOf(const photo::detail::Ranked& ranked, const std::vector<int>& set)
{
    for (const auto& c : ranked.candidates) {
        if (c.colours == set)
            return c.probability;
    }
    return 0;
}

class SequenceMixtureShares : public testing::TestWithParam<double> {};

TEST_P(SequenceMixtureShares, GivesEachNetworkItsShare)
{
    // One network sees 10 Ом ±5%, the other 220 Ом ±5%: each set's share in the mixture
    // is the mean of its shares in the two, weighed by the networks' shares, however many
    // readings each network has.
    const double shareA = GetParam();
    const std::vector<int> ten{Brown, Black, Black, Gold}, twoTwenty{Red, Red, Brown, Gold};
    const ColumnScores a = columnsShowing(plainStrip(ten), 0.8);
    const ColumnScores b = columnsShowing(plainStrip(twoTwenty), 0.95);
    const auto byA = photo::detail::rank(std::vector<NetworkScores>{{a, 1}});
    const auto byB = photo::detail::rank(std::vector<NetworkScores>{{b, 1}});
    const auto mixed =
        photo::detail::rank(std::vector<NetworkScores>{{a, shareA}, {b, 1 - shareA}});
    for (const auto& set : {ten, twoTwenty})
        EXPECT_NEAR(shareOf(mixed, set),
                    shareA * shareOf(byA, set) + (1 - shareA) * shareOf(byB, set), 1e-6);
    EXPECT_EQ(byA.candidates.front().colours, ten);
    EXPECT_EQ(byB.candidates.front().colours, twoTwenty);
}

INSTANTIATE_TEST_SUITE_P(Shares, SequenceMixtureShares, testing::Values(0.5, 0.25));

struct GreyCase {
    std::string name;
    std::vector<int> seen, read;
    int apart = 4; // the tolerance band's extra gap, in columns
};

void PrintTo(const GreyCase& c, std::ostream* os)
{
    *os << c.name;
}

class GreyBand : public testing::TestWithParam<GreyCase> {};

// The networks read a silver band grey; where silver may stand, the value's size decides.
TEST_P(GreyBand, IsReadSilverWhereTheValueSaysSo)
{
    const auto ranked = photo::detail::rank(std::vector<NetworkScores>{
        {columnsShowing(plainStrip(GetParam().seen, GetParam().apart)), 1}});
    ASSERT_FALSE(ranked.candidates.empty());
    EXPECT_EQ(ranked.candidates.front().colours, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, GreyBand,
    testing::Values(GreyCase{"FourBandMultiplierMakesTenthsOfAnOhm",
                             {Yellow, Violet, Grey, Gold},
                             {Yellow, Violet, Silver, Gold}},
                    GreyCase{"FiveBandMultiplierMakesOhms",
                             {Red, Red, Black, Grey, Gold},
                             {Red, Red, Black, Silver, Gold}},
                    // Read from the other end it would be 18 MΩ, a usual size: a band read grey
                    // is as likely silver, and the tolerance band's wide gap tells.
                    GreyCase{"FiveBandMultiplierOutweighsTheOtherEnd",
                             {Brown, Green, Black, Grey, Brown},
                             {Brown, Green, Black, Silver, Brown},
                             16},
                    GreyCase{"FiveBandToleranceStaysGrey",
                             {Brown, Black, Black, Brown, Grey},
                             {Brown, Black, Black, Brown, Grey}},
                    GreyCase{"DigitStaysGrey", {Grey, Red, Brown, Gold}, {Grey, Red, Brown, Gold}}),
    [](const testing::TestParamInfo<GreyCase>& info) { return info.param.name; });

} // namespace
