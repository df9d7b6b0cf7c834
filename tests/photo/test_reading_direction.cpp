// SPDX-License-Identifier: GPL-3.0-or-later
// Which end the bands are read from when their colours read well both ways: the wider gap
// before the tolerance band always counts; the first band nearer its end of the body counts
// on four-band parts only, since five-band parts often carry the tolerance band on the cap.
#include "Candidates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using photo::detail::Band;
using photo::detail::ColourPosterior;

struct Direction {
    std::string name;
    std::vector<int> colours;                     // colour-code indices, from Body::from
    std::vector<std::pair<double, double>> spans; // each band along the body, 0 to 1
    std::vector<int> expected;                    // the best reading's colours
};

void PrintTo(const Direction& d, std::ostream* os)
{
    *os << d.name;
}

class ReadingDirection : public testing::TestWithParam<Direction> {};

TEST_P(ReadingDirection, FollowsTheGapsAndOnFourBandsTheEnds)
{
    const Direction& d = GetParam();
    std::vector<Band> bands;
    std::vector<ColourPosterior> colours;
    for (std::size_t i = 0; i < d.colours.size(); ++i) {
        bands.push_back({d.spans[i].first, d.spans[i].second, {}, 1});
        ColourPosterior sure;
        sure.fill(-20);
        sure[std::size_t(d.colours[i] - 1)] = 0;
        colours.push_back(sure);
    }
    const photo::detail::Ranked ranked = photo::detail::rank(bands, colours);
    ASSERT_FALSE(ranked.candidates.empty());
    EXPECT_EQ(ranked.candidates.front().colours, d.expected);
}

// 3 black, 4 brown, 5 red, 8 green.
INSTANTIATE_TEST_SUITE_P(
    Bands, ReadingDirection,
    testing::Values(
        // 15 kΩ ±1% or, the other way, 12 MΩ ±1%: the tolerance band sits nearer its end,
        // a little farther from the band before it.
        Direction{"FiveBandsToleranceOnTheCap",
                  {4, 8, 3, 5, 4},
                  {{0.24, 0.30}, {0.38, 0.44}, {0.52, 0.58}, {0.66, 0.72}, {0.81, 0.87}},
                  {4, 8, 3, 5, 4}},
        Direction{"FiveBandsToleranceOnTheCapReadBackwards",
                  {4, 5, 3, 8, 4},
                  {{0.13, 0.19}, {0.28, 0.34}, {0.42, 0.48}, {0.56, 0.62}, {0.70, 0.76}},
                  {4, 8, 3, 5, 4}},
        // 12 Ω ±1% or 1 kΩ ±1%, evenly spaced: the first band is the one nearer its end.
        Direction{"FourBandsNearerTheEnd",
                  {4, 5, 3, 4},
                  {{0.15, 0.21}, {0.33, 0.39}, {0.51, 0.57}, {0.69, 0.75}},
                  {4, 5, 3, 4}}),
    [](const testing::TestParamInfo<Direction>& info) { return info.param.name; });

} // namespace
