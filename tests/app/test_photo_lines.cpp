// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line reader's lines: numbers for scripts (point, no exponent, no grouping,
// no trailing zeros), colours in English from the end read first, two-decimal probability.
#include "PhotoLines.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// The value of a row is significand times ten to the power of exponent: 47 with -2 is 0.47, and 27
// with 2 is 2700.
struct DecimalCase {
    // Becomes part of the test's name through the generator below the table, so it must be unique
    // there and hold nothing but letters, digits and underscores.
    const char* name;
    std::int64_t significand;
    int exponent;
    const char* text;
};

class PlainDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(PlainDecimal, WritesTheValueAsScriptsReadIt)
{
    EXPECT_EQ(photolines::plainDecimal(GetParam().significand, GetParam().exponent),
              GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, PlainDecimal, testing::Values(
    DecimalCase{"BelowOne", 47, -2, "0.47"},
    DecimalCase{"Hundredths", 1, -2, "0.01"},
    DecimalCase{"Ten", 10, 0, "10"},
    DecimalCase{"Kilo", 27, 2, "2700"},
    DecimalCase{"Mega", 1, 6, "1000000"},
    DecimalCase{"Giga", 91, 8, "9100000000"},
    DecimalCase{"ThreeFigures", 464, 1, "4640"},
    DecimalCase{"TrailingZerosOfAFraction", 470, -2, "4.7"},
    DecimalCase{"WholeAfterAllZerosGo", 1000, -2, "10"},
    DecimalCase{"ZeroSignificand", 0, 3, "0"},
    DecimalCase{"FractionOfThreeFigures", 249, -2, "2.49"}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });
// clang-format on

photo::Candidate candidate(std::vector<int> colours, std::int64_t significand, int exponent,
                           std::string tolerance, double probability)
{
    photo::Candidate c;
    c.colours = std::move(colours);
    c.significand = significand;
    c.exponent = exponent;
    c.tolerance = std::move(tolerance);
    c.probability = probability;
    return c;
}

// Colour numbers turn into names in the order given. The tolerance's comma comes out as a point,
// and the probability is rounded, not cut: 0.005 as a double lies just above the half, hence 0.01.
TEST(PhotoLines, CandidateLineHasFiveTabSeparatedFields)
{
    // red, violet, red, gold: 2,7 kOhm ±5 %
    EXPECT_EQ(photolines::candidateLine("r1.jpg", candidate({5, 10, 5, 2}, 27, 2, "5", 0.934)),
              "r1.jpg\t2700\t5\tred,violet,red,gold\t0.93");
    // brown, black, black, silver, blue: 1 ohm ±0,25 %, read from a silver multiplier
    EXPECT_EQ(photolines::candidateLine("b c.png", candidate({4, 3, 3, 1, 9}, 100, -2, "0,25", 1)),
              "b c.png\t1\t0.25\tbrown,black,black,silver,blue\t1.00");
    // three bands: no tolerance band
    EXPECT_EQ(photolines::candidateLine("x", candidate({7, 10, 4}, 47, 1, "20", 0.005)),
              "x\t470\t20\tyellow,violet,brown\t0.01");
    // Exponent 0 leaves 98 as it is, and 0.994 rounds down to 0.99.
    EXPECT_EQ(photolines::candidateLine("x", candidate({12, 11, 3, 2}, 98, 0, "5", 0.994)),
              "x\t98\t5\twhite,grey,black,gold\t0.99");
}

TEST(PhotoLines, ProbabilityKeepsItsPointInACommaLocale)
{
    // Copied into a string because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The second locale is tried when the first is not installed. If both calls fail, the locale
    // is unchanged, so the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // Must be built while the comma locale is in force; the check itself can wait.
    const std::string line =
        photolines::candidateLine("x", candidate({5, 10, 5, 2}, 27, 2, "5", 0.5));
    // Restored before the comparison, so that later tests in this process run in the locale they
    // started with.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(line, "x\t2700\t5\tred,violet,red,gold\t0.50");
}

TEST(PhotoLines, FailureLineNamesThePhotoAndTheReason)
{
    // Three fields instead of five: a dash stands where the value would be, and the reason follows
    // it.
    EXPECT_EQ(photolines::failureLine("a.jpg", "На фото не найден резистор."),
              "a.jpg\t-\tНа фото не найден резистор.");
}

} // namespace
