// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal: read from the number text, taken from a double's fifteen figures,
// written by the number-text rules, exactly and with a unit word, its figures, its
// double, and the sums and products that limits are made of.
#include "Decimal.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <limits>

using decimal::Decimal;

namespace {

// The value is significand times ten to the exponent. Both numbers are compared only when read is
// true, so the zeros in refused rows are fillers.
struct ReadCase {
    const char* text;
    bool read;
    std::int64_t significand;
    int exponent;
};

class Read : public testing::TestWithParam<ReadCase> {};

TEST_P(Read, TakesTheNumberTextExactly)
{
    const std::optional<Decimal> d = Decimal::read(GetParam().text);
    // A mismatch ends the test here, before the optional is dereferenced. A row that is rightly
    // refused passes this line and skips the block below.
    ASSERT_EQ(d.has_value(), GetParam().read) << GetParam().text;
    if (d) {
        // Reading also reduces the pair: trailing zeros leave the significand and raise the
        // exponent. " -4,700 " is -4700 with exponent -3 and must come back as -47 with exponent
        // -1; "10" comes back as 1 with exponent 1.
        EXPECT_EQ(d->significand, GetParam().significand) << GetParam().text;
        EXPECT_EQ(d->exponent, GetParam().exponent) << GetParam().text;
    }
}

// clang-format off
const ReadCase kReadCases[] = {
    {"0,25", true, 25, -2},
    {"10", true, 1, 1},
    {"0,05", true, 5, -2},
    {" -4,700 ", true, -47, -1},
    {",", true, 0, 0},
    {"1,5E3", true, 15, 2},
    {"123456789012345678", true, 123456789012345678, 0},
    {"1234567890123456789", false, 0, 0}, // more than 18 figures
    {"0.5", false, 0, 0},
    {"-", false, 0, 0},
    {"", false, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Decimal, Read, testing::ValuesIn(kReadCases));

struct WriteCase {
    // Becomes part of the test's name in GoogleTest, so it must be unique and hold only letters
    // and digits.
    const char* name;
    Decimal value;
    // Changes to an exponent outside a range: {1, -4} is still "0,0001", but {1, -5} is "1E-5".
    const char* text;       // the number-text form
    const char* positional; // exact, always positional
    // The digits of the positional form without sign or comma. The zero before the comma stays, so
    // 0,47 gives "047".
    const char* figures;
};

class Write : public testing::TestWithParam<WriteCase> {};

// Values are built directly from their two fields, so they need not be reduced as read() leaves
// them. {4700, -3} must still lose its zeros and give "4,7", and {0, 5} must give a single "0".
TEST_P(Write, InEachForm)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(c.value.text(), c.text);
    EXPECT_EQ(c.value.positional(), c.positional);
    EXPECT_EQ(c.value.figures(), c.figures);
}

// clang-format off
const WriteCase kWriteCases[] = {
    {"Zero",               {0, 5},     "0",                  "0",                     "0"},
    {"WholeWithZeros",     {464, 1},   "4640",               "4640",                  "4640"},
    {"Fraction",           {464, -2},  "4,64",               "4,64",                  "464"},
    {"BelowOne",           {47, -2},   "0,47",               "0,47",                  "047"},
    {"TrailingZerosGo",    {4700, -3}, "4,7",                "4,7",                   "47"},
    {"Negative",           {-15, -1},  "-1,5",               "-1,5",                  "15"},
    {"SmallestPositional", {1, -4},    "0,0001",             "0,0001",                "00001"},
    {"ScientificBelow",    {1, -5},    "1E-5",               "0,00001",               "000001"},
    {"FifteenWholeDigits", {999999999999999, 0}, "999999999999999", "999999999999999", "999999999999999"},
    {"ScientificAbove",    {15, 99},   "1,5E100",            "15" "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "15" "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Decimal, Write, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DoubleCase {
    double value;
    std::int64_t significand;
    int exponent;
};

class OfDouble : public testing::TestWithParam<DoubleCase> {};

// The double is rounded to fifteen figures and then reduced, which removes binary noise:
// 1004.9999999999999 becomes 1005,00000000000 and so {1005, 0}. The largest double, about
// 1.7976931348623157E308, rounds to 1.79769313486232E308; with fourteen figures after the first,
// the exponent is 308 - 14 = 294.
TEST_P(OfDouble, TakesTheFifteenFiguresTheNumberTextWrites)
{
    const Decimal d = Decimal::ofDouble(GetParam().value);
    EXPECT_EQ(d.significand, GetParam().significand) << GetParam().value;
    EXPECT_EQ(d.exponent, GetParam().exponent) << GetParam().value;
}

// clang-format off
const DoubleCase kDoubleCases[] = {
    {4640, 464, 1},
    {4.7, 47, -1},
    {1004.9999999999999, 1005, 0}, // 1,005 кОм as a double holds it
    {1.0 / 3, 333333333333333, -15},
    {0.1, 1, -1},
    {-2.5, -25, -1},
    {0, 0, 0},
    {1e15, 1, 15},
    {std::numeric_limits<double>::max(), 179769313486232, 294},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Decimal, OfDouble, testing::ValuesIn(kDoubleCases));

TEST(Decimal, ItsDoubleIsTheNearestToItsValue)
{
    // Exact equality is meant: the result must be the same double the compiler picks for the
    // literal.
    EXPECT_EQ((Decimal{47, -1}).toDouble(), 4.7);
    EXPECT_EQ((Decimal{1, -9}).toDouble(), 1e-9);
    EXPECT_EQ((Decimal{1, 11}).toDouble(), 1e11);
    EXPECT_EQ((Decimal{178, 306}).toDouble(), 1.78e308);
    EXPECT_EQ((Decimal{-25, -1}).toDouble(), -2.5);
    double out = 0;
    // The limit lies near 1.797E308, so 178 with exponent 306 still converts above, while 18 with
    // exponent 307, which is 1.8E308, must be reported by a false return.
    EXPECT_FALSE((Decimal{18, 307}).toDouble(out)); // beyond a double
}

TEST(Decimal, FiguresOneByOne)
{
    // Positions count from the left over the figures alone, skipping the comma: 4,64 has 4, 6 and
    // 4 at 0, 1 and 2.
    const Decimal d{464, -2};
    EXPECT_EQ(d.figure(0), 4);
    EXPECT_EQ(d.figure(1), 6);
    EXPECT_EQ(d.figure(2), 4);
    EXPECT_EQ(d.figure(3), 0); // beyond the figures
    EXPECT_EQ((Decimal{47, -1}).figure(2), 0);
}

struct UnitCase {
    Decimal value;
    // Caps the unit the value may climb to: 2 stops at МОм and 3 at ГОм. With 2, ten to the ninth
    // is therefore "1000 МОм"; with 3 it is "1 ГОм".
    int largest;
    const char* text;
};

class WithUnit : public testing::TestWithParam<UnitCase> {};

TEST_P(WithUnit, WritesTheValueInItsUnit)
{
    EXPECT_EQ(utf8(GetParam().value.withUnit(GetParam().largest)), GetParam().text);
}

// clang-format off
const UnitCase kUnitCases[] = {
    {{464, 1}, 3, "4,64 кОм"},
    {{47, -2}, 3, "0,47 Ом"},
    {{999, 0}, 3, "999 Ом"},
    {{1, 3}, 3, "1 кОм"},
    {{1, 8}, 2, "100 МОм"},
    {{1, 9}, 2, "1000 МОм"}, // the largest unit asked for
    {{1, 9}, 3, "1 ГОм"},
    {{999, 9}, 3, "999 ГОм"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Decimal, WithUnit, testing::ValuesIn(kUnitCases));

TEST(Decimal, SumsAndProductsAreExact)
{
    const Decimal nominal{464, 1};                               // 4 640
    // One per cent is taken by moving the exponent, not by dividing: 4640 times 1, shifted by -2,
    // is 46,4. The sums below must then bring 464 with exponent 1 and 464 with exponent -1 to a
    // common exponent before adding.
    const Decimal share = (nominal * Decimal{1, 0}).shifted(-2); // 1 % of it
    EXPECT_EQ((nominal - share).positional(), "4593,6");
    EXPECT_EQ((nominal + share).positional(), "4686,4");
    std::int64_t units = 0;
    // Expresses the value as a whole count of the given power of ten: 4700 in tenths is 47000.
    EXPECT_TRUE((Decimal{47, 2}).scaledTo(-1, units));
    EXPECT_EQ(units, 47000);
    EXPECT_FALSE((Decimal{47, 2}).scaledTo(3, units));  // only ever downwards
    // 9E18 itself still fits a 64-bit integer, whose limit is about 9.22E18; counting it in tenths
    // needs 9E19, so the call must refuse.
    EXPECT_FALSE((Decimal{9, 18}).scaledTo(-1, units)); // would not fit
}

} // namespace
