// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-nominal library: the published series tables, the nearest member by
// absolute difference across decade edges with ties to the higher, the text form,
// and inputs that must neither crash nor mislead.
#include "ESeries.h"
#include "Pomr.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace eseries;

namespace {

template <std::size_t N>
void expectStrictlyRising(const std::array<std::uint16_t, N>& table, int low, int high)
{
    EXPECT_EQ(table.front(), low);
    EXPECT_LT(table.back(), high);
    for (std::size_t i = 1; i < N; ++i)
        EXPECT_LT(table[i - 1], table[i]) << "at " << i;
}

template <std::size_t Half, std::size_t Full>
void expectEverySecond(const std::array<std::uint16_t, Half>& half,
                       const std::array<std::uint16_t, Full>& full)
{
    static_assert(Full == 2 * Half);
    for (std::size_t i = 0; i < Half; ++i)
        EXPECT_EQ(half[i], full[2 * i]) << "at " << i;
}

struct Answer {
    double nominal = -1;
    std::string text;
};

Answer ask(double nominal, const char* series)
{
    Answer a;
    char* text = nullptr;
    ANumber(nominal, series, &text, &a.nominal);
    EXPECT_NE(text, nullptr);
    a.text = text ? utf8(text) : "";
    return a;
}

} // namespace

TEST(ESeries, TablesHaveTheirCountsOrderAndRelations)
{
    expectStrictlyRising(kE12, 10, 100);
    expectStrictlyRising(kE24, 10, 100);
    expectStrictlyRising(kE48, 100, 1000);
    expectStrictlyRising(kE96, 100, 1000);
    expectStrictlyRising(kE192, 100, 1000);
    expectEverySecond(kE12, kE24);
    expectEverySecond(kE48, kE96);
    expectEverySecond(kE96, kE192);
    // Where the published values leave the rounded formula.
    EXPECT_EQ(kE24[11], 30);
    EXPECT_EQ(kE24[23], 91);
    EXPECT_EQ(kE192[185], 920);
}

struct NearestCase {
    double nominal;
    const char* series;
    double expected;
    const char* text;
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, FindsTheNearestMemberAndWritesIt)
{
    const Answer a = ask(GetParam().nominal, GetParam().series);
    EXPECT_EQ(a.nominal, GetParam().expected);
    EXPECT_EQ(a.text, GetParam().text);
}

// clang-format off
const NearestCase kNearestCases[] = {
    {4700, "E48", 4640, "4,64 кОм"},
    {4700, "E24", 4700, "4,7 кОм"},
    {220, "E12", 220, "220 Ом"},
    {1e8, "E12", 1e8, "100 МОм"},
    {9900, "E12", 10000, "10 кОм"}, // across the decade edge
    {99900000, "E192", 1e8, "100 МОм"},
    {1, "E48", 1, "1 Ом"},
    {1210, "E48", 1210, "1,21 кОм"},
    {11, "E12", 12, "12 Ом"}, // exact tie goes up
    {4.3, "E12", 4.7, "4,7 Ом"}, // tie as typed, not as binary
    {10.5, "E24", 11, "11 Ом"},
    {1.0049, "E192", 1, "1 Ом"},
    {9.95e5, "E96", 1e6, "1 МОм"},
    {0.5, "E12", 0.47, "0,47 Ом"},
    {4700, "e48", 4640, "4,64 кОм"}, // unknown name reads as E48
    {4700, "E6", 4640, "4,64 кОм"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pomr, Nearest, testing::ValuesIn(kNearestCases));

TEST(Pomr, NullSeriesNameReadsAsE48)
{
    EXPECT_EQ(ask(4700, nullptr).nominal, 4640);
}

TEST(Pomr, EveryMemberIsItsOwnNearest)
{
    for (const char* series : {"E12", "E24", "E48", "E96", "E192"}) {
        const Series s = seriesNamed(series);
        for (int decade = 0; decade <= 7; ++decade) {
            for (int i = 0; i < s.count; ++i) {
                const double member = std::stod(std::to_string(s.significands[i]) + "e" +
                                                std::to_string(decade + s.scale));
                EXPECT_EQ(ask(member, series).nominal, member) << series << " " << member;
            }
        }
    }
}

TEST(Pomr, NoMemberIsNearerThanTheAnswer)
{
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(0, 8);
    for (int n = 0; n < 2000; ++n) {
        const double v = std::pow(10.0, exponent(random));
        const double answer = ask(v, "E96").nominal;
        for (int decade = -1; decade <= 9; ++decade) {
            for (const auto sig : kE96) {
                const double member =
                    std::stod(std::to_string(sig) + "e" + std::to_string(decade - 2));
                ASSERT_LE(std::fabs(answer - v), std::fabs(member - v) * (1 + 1e-12))
                    << v << " answered " << answer << " but " << member << " is nearer";
            }
        }
    }
}

TEST(Pomr, NoFiniteValueAboveZeroGivesZeroAndEmptyText)
{
    for (double v : {0.0, -0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        const Answer a = ask(v, "E12");
        EXPECT_EQ(a.nominal, 0) << v;
        EXPECT_EQ(a.text, "") << v;
    }
}

// At the ends of the double's range the answer is the nearest member a double can hold:
// 1,80E308 is beyond it, so the largest value gets 1,78E308; the smallest, about
// 4,94E-324, gets 4,7E-324, whose nearest double it is itself.
TEST(Pomr, ExtremeValuesAnswerWithoutOverflow)
{
    const Answer huge = ask(std::numeric_limits<double>::max(), "E192");
    EXPECT_EQ(huge.nominal, 1.78e308);
    EXPECT_EQ(huge.text, "178" + std::string(300, '0') + " МОм");
    const Answer tiny = ask(std::numeric_limits<double>::denorm_min(), "E12");
    EXPECT_EQ(tiny.nominal, std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(tiny.text, "0," + std::string(323, '0') + "47 Ом");
}

TEST(Pomr, NullOutputsAreSkipped)
{
    double nominal = 0;
    ANumber(4700, "E48", nullptr, &nominal);
    EXPECT_EQ(nominal, 4640);
    char* text = nullptr;
    ANumber(4700, "E48", &text, nullptr);
    EXPECT_EQ(utf8(text), "4,64 кОм");
    ANumber(4700, "E48", nullptr, nullptr);
    EXPECT_EQ(ask(4700, "E24").text, "4,7 кОм"); // and the next call answers as ever
}
