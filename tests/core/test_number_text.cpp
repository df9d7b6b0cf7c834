// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: what reads as a number, the error it raises otherwise, and the
// general 15-digit form in which numbers are written.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numbertext;

struct ParseCase {
    const char* text;
    double value;
};

class ParseAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAccepts, ReadsTheValue)
{
    // Equality here is exact, with no tolerance, so "4,7" must give the very double the literal
    // 4.7 gives. An exponent beyond a double's range still reads: "1E400" becomes infinity and
    // "1E-5000" becomes 0.
    EXPECT_EQ(parseFloat(GetParam().text), GetParam().value) << GetParam().text;
}

// clang-format off
const ParseCase kParseAcceptsCases[] = {
    {"219", 219},
    {" 4,7 ", 4.7},
    {"+5", 5},
    {"-5", -5},
    {",", 0},
    {"-,", 0},
    {",5", 0.5},
    {"5,", 5},
    {"1E3", 1000},
    {"1e-3", 0.001},
    {"2,5E+2", 250},
    {"0099,90", 99.9},
    {"1E-5000", 0},
    {"1E400", std::numeric_limits<double>::infinity()},
    {"-1E400", -std::numeric_limits<double>::infinity()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NumberText, ParseAccepts, testing::ValuesIn(kParseAcceptsCases));

class ParseRejects : public testing::TestWithParam<const char*> {};

// Reading is strict outside a narrow form. Blanks around a number are accepted elsewhere (" 4,7
// "), yet a tab or a newline is refused, and so is a point in place of the comma. "1E5000" is
// refused although "1E400" reads as infinity.
TEST_P(ParseRejects, RaisesTheConversionErrorQuotingTheText)
{
    const std::string text = GetParam();
    try {
        parseFloat(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
        // The message must carry the text unchanged, even when it is the lone byte 0xC0, which is
        // not valid UTF-8.
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    }
    // The 7 is a marker: a failed tryParseFloat must return false and also leave the caller's
    // variable as it was.
    double untouched = 7;
    EXPECT_FALSE(tryParseFloat(text, untouched));
    EXPECT_EQ(untouched, 7);
}

INSTANTIATE_TEST_SUITE_P(NumberText, ParseRejects,
                         testing::Values("", " ", "-", "+", "4.7", "1,2,3", "1E", "E5", "1E+",
                                         "abc", "1 2", "--1", "+-1", "0x10", "inf", "nan", "1E5000",
                                         "\t1", "1\n", "\xc0"));

struct FormatCase {
    double value;
    const char* text;
};

class Format : public testing::TestWithParam<FormatCase> {};

// Rounding to fifteen figures comes before the choice of form. 999999999999999.9 has sixteen, so
// it carries up to 1E15 and is written with an exponent, while 999999999999999 stays positional.
TEST_P(Format, WritesTheGeneralForm)
{
    EXPECT_EQ(formatFloat(GetParam().value), GetParam().text);
}

// clang-format off
const FormatCase kFormatCases[] = {
    {0, "0"},
    {219, "219"},
    {4.7, "4,7"},
    {4640, "4640"},
    {-1.5, "-1,5"},
    {0.1, "0,1"},
    {double(0.1f), "0,100000001490116"},
    {std::ldexp(1.0, -20), "9,5367431640625E-7"},
    {0.0001, "0,0001"},
    {0.00001, "1E-5"},
    {1e-9, "1E-9"},
    {999999999999999, "999999999999999"},
    {1e15, "1E15"},
    {1.5e100, "1,5E100"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {0.99999999999999999, "1"},
    {99.9 * 1e6, "99900000"},
    {1004.9999999999999, "1005"}, // 1,005 кОм: fifteen figures fill the whole part exactly
    {999999999999999.9, "1E15"},
    {std::numeric_limits<double>::infinity(), "INF"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NumberText, Format, testing::ValuesIn(kFormatCases));

TEST(NumberText, WrittenNumbersReadBackToTheirFifteenDigits)
{
    // Fifteen figures cannot hold every double exactly, so the comparison allows the few units in
    // the last place that EXPECT_DOUBLE_EQ permits. The list covers both written forms, for
    // example "123456,789" and "1E-7".
    for (double v : {4.7, 0.1, 123456.789, 1e-7, 6.02214076e23, -0.25, 99900000.0})
        EXPECT_DOUBLE_EQ(parseFloat(formatFloat(v)), v) << formatFloat(v);
}

struct IntegerCase {
    const char* text;
    long long value;
};

class IntegerAccepts : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerAccepts, ReadsTheWholeNumber)
{
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value);
}

// clang-format off
const IntegerCase kIntegerAcceptsCases[] = {
    {"100", 100},
    {" 5 ", 5},
    {"-1", -1},
    {"+7", 7},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NumberText, IntegerAccepts, testing::ValuesIn(kIntegerAcceptsCases));

TEST(NumberText, IntegerRejectsWithItsOwnMessage)
{
    // The twenty-digit text is beyond a long long, and overflow must raise the same message as
    // malformed text.
    for (const char* text : {"", "-", "1,5", "1E2", "20x", "99999999999999999999", "+-1"}) {
        try {
            parseInteger(text);
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test at the first one accepted.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
