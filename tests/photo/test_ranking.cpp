// SPDX-License-Identifier: GPL-3.0-or-later
// From bands found to the readings offered. Which end the bands are read from when their
// colours read well both ways: the wider gap before the tolerance band always counts; the
// first band nearer its end of the body counts on four-band parts only, since five-band
// parts often carry the tolerance band on the cap. And the runners-up offered: never the
// best again without its tolerance band, which would offer the same value twice.
#include "Candidates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using photo::detail::Band;
using photo::detail::ColourPosterior;

using Span = std::pair<double, double>;
using Odds = std::vector<std::pair<int, double>>; // colour-code index, log odds

// Bands along the body, each with the log odds of its colours; colours not named are far
// less likely.
std::pair<std::vector<Band>, std::vector<ColourPosterior>> found(const std::vector<Span>& spans,
                                                                 const std::vector<Odds>& odds)
{
    std::vector<Band> bands;
    std::vector<ColourPosterior> colours;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        bands.push_back({spans[i].first, spans[i].second, {}, 1});
        ColourPosterior posterior;
        posterior.fill(-20);
        for (const auto& [colour, logOdds] : odds[i])
            posterior[std::size_t(colour - 1)] = logOdds;
        colours.push_back(posterior);
    }
    return {bands, colours};
}

struct Direction {
    std::string name;
    std::vector<int> colours;  // colour-code indices, from Body::from
    std::vector<Span> spans;   // each band along the body, 0 to 1
    std::vector<int> expected; // the best reading's colours
};

void PrintTo(const Direction& d, std::ostream* os)
{
    *os << d.name;
}

class ReadingDirection : public testing::TestWithParam<Direction> {};

TEST_P(ReadingDirection, FollowsTheGapsAndOnFourBandsTheEnds)
{
    const Direction& d = GetParam();
    std::vector<Odds> sure;
    for (int c : d.colours)
        sure.push_back({{c, 0.0}});
    const auto [bands, colours] = found(d.spans, sure);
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

// Brown, black, red or less likely orange, gold: 1 kΩ ±5% first, 10 kΩ ±5% next; 1 kΩ
// with the gold band taken for glare (±20 %) would come third, but says nothing new.
TEST(OfferedReadings, NeverRepeatTheBestWithoutItsToleranceBand)
{
    const auto [bands, colours] =
        found({{0.15, 0.21}, {0.33, 0.39}, {0.51, 0.57}, {0.69, 0.75}},
              {{{4, 0.0}}, {{3, 0.0}}, {{5, 0.0}, {6, -1.0}, {4, -6.0}}, {{2, 0.0}}});
    const photo::detail::Ranked ranked = photo::detail::rank(bands, colours);
    ASSERT_EQ(ranked.candidates.size(), 3u);
    EXPECT_EQ(ranked.candidates[0].colours, (std::vector<int>{4, 3, 5, 2}));
    EXPECT_EQ(ranked.candidates[1].colours, (std::vector<int>{4, 3, 6, 2}));
    EXPECT_NE(ranked.candidates[2].colours, (std::vector<int>{4, 3, 5}));
}

// Yellow, violet, a band that looks a little more grey than silver, gold: 0,47 Ω ±5%, not
// 4,7 GΩ, a value no leaded part is made in.
TEST(OfferedReadings, PreferAValuePartsAreMadeIn)
{
    const auto [bands, colours] =
        found({{0.15, 0.21}, {0.33, 0.39}, {0.51, 0.57}, {0.69, 0.75}},
              {{{7, 0.0}}, {{10, 0.0}}, {{11, 0.0}, {1, -1.5}}, {{2, 0.0}}});
    const photo::detail::Ranked ranked = photo::detail::rank(bands, colours);
    ASSERT_FALSE(ranked.candidates.empty());
    EXPECT_EQ(ranked.candidates.front().colours, (std::vector<int>{7, 10, 1, 2}));
}

} // namespace
