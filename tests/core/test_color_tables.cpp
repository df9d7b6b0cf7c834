// SPDX-License-Identifier: GPL-3.0-or-later
// The colour vocabulary and its look-ups: exact-byte name matching, digit and decade
// colours with their edges, tolerance and TKS keys with their defaults.
#include "ColorTables.h"
#include "ControlColorLines.h"
#include "NomToPicUnit.h"
#include "NumberText.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace NomToPicUnit;

// Every look-up from a text or a number to a colour is checked at its edges, together with the
// lists the choices are made from. Colours are known by their position in `ColorNames`, counted
// from 1, and 0 means no colour. Names are compared as code-page bytes, so expected texts pass
// through `cp` or `utf8` first. Failure takes several forms: index 0, an empty name, a missing
// value, a marker text such as "Error!", or an exception.
struct IndexCase {
    const char* text;
    int index;
};

class FindColIndexOf : public testing::TestWithParam<IndexCase> {};

// There is no folding or trimming: е for ё, a small first letter or a trailing space each give 0.
// The marker texts of the failed look-ups give 0 as well.
TEST_P(FindColIndexOf, MatchesExactBytesOnly)
{
    EXPECT_EQ(ControlColorLines::FindColIndex(cp(GetParam().text)), GetParam().index);
}

// clang-format off
const IndexCase kFindColIndexOfCases[] = {
    {"Серебристый", 1},
    {"Золотистый", 2},
    {"Чёрный", 3},
    {"Оранжевый", 6},
    {"Белый", 12},
    {"", 0},
    {"Черный", 0},
    {"серый", 0},
    {"Серый ", 0},
    {"Error!", 0},
    {"ErrorTKS!", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ColorTables, FindColIndexOf, testing::ValuesIn(kFindColIndexOfCases));

TEST(ColorTables, NamesAreOneBytePerCharacterAndAtMostEleven)
{
    std::size_t longest = 0;
    for (int i = 1; i <= ColorCount; ++i) {
        // A Cyrillic letter takes one byte in Windows-1251 and two in UTF-8, so a doubled size
        // shows that the name has no other characters. The longest name is "Серебристый" with 11.
        EXPECT_EQ(utf8(ColorNames[std::size_t(i)]).size(), 2 * ColorNames[std::size_t(i)].size());
        longest = std::max(longest, ColorNames[std::size_t(i)].size());
    }
    EXPECT_EQ(longest, 11u);
}

TEST(ColorTables, ListsHoldTheirColoursInOrder)
{
    // Silver and gold come before black, so multipliers start at index 1 and digits at 3: digit 0
    // is `ColorNames[3]` and digit 9 is `ColorNames[12]`.
    for (std::size_t i = 0; i < MultiplierColors.size(); ++i)
        EXPECT_EQ(MultiplierColors[i], ColorNames[i + 1]);
    for (std::size_t d = 0; d < DigitColors.size(); ++d)
        EXPECT_EQ(DigitColors[d], ColorNames[d + 3]);
    // The colour lists do not run parallel to the value lists. `ToleranceColors[2]` is brown,
    // which stands for 1 %, while `ToleranceItems[2]` is "2". A value's colour has to come from
    // the look-up, not from a shared index.
    EXPECT_EQ(utf8(ToleranceColors[2]), "Коричневый");
    EXPECT_EQ(utf8(ToleranceColors[7]), "Серый");
    EXPECT_EQ(utf8(FirstDigitColors[0]), "Коричневый");
    EXPECT_EQ(utf8(TksColors[4]), "Голубой");
    EXPECT_EQ(UnitItems[2], "мОм");
    for (int i = 1; i <= ColorCount; ++i) // what the lists show is the slot's name in UTF-8
        EXPECT_EQ(cp(colourcode::Colours[std::size_t(i - 1)].label), ColorNames[std::size_t(i)]);
    EXPECT_EQ(FirstDigitLabels[0], "Коричневый");
    EXPECT_EQ(DigitLabels[0], "Чёрный");
    EXPECT_EQ(MultiplierLabels[11], "Белый");
    EXPECT_EQ(ToleranceLabels[7], "Серый");
    EXPECT_EQ(TksLabels[2], "Оранжевый");
}

// The tolerance and TKS lists are made from the colour table, ordered from the widest
// tolerance and the largest TKS.
TEST(ColorTables, ToleranceAndTksListsInTheirOrder)
{
    EXPECT_EQ(std::vector<std::string_view>(ToleranceItems.begin(), ToleranceItems.end()),
              (std::vector<std::string_view>{"10", "5", "2", "1", "0,5", "0,25", "0,1", "0,05"}));
    EXPECT_EQ(std::vector<std::string_view>(TksItems.begin(), TksItems.end()),
              (std::vector<std::string_view>{"Нет", "100", "50", "25", "15", "10", "5", "1"}));
}

TEST(ColorTables, ItemListsOfferEveryValueOfTheColourTableOnce)
{
    EXPECT_EQ(ToleranceItems.size(), ToleranceColors.size());
    for (std::string_view tolerance : ToleranceItems)
        EXPECT_NE(ToleranceToCol(tolerance), "Error!") << tolerance;
    // The first TKS item, "Нет", has no colour, so it is left out of the count and of the loop.
    EXPECT_EQ(TksItems.size() - 1, TksColors.size());
    for (std::size_t i = 1; i < TksItems.size(); ++i)
        EXPECT_NE(TksToCol(TksItems[i]), "ErrorTKS!") << TksItems[i];
}

TEST(ColorTables, DigitColourKeepsTheFirstBandFreeOfBlack)
{
    // Zero as the first digit gives a value that holds an empty name. This differs from the
    // missing value for 10, -1 and NaN below: the digit is valid but has no colour in that place.
    EXPECT_EQ(DigitColor(0, true), std::string_view());
    EXPECT_EQ(utf8(*DigitColor(0, false)), "Чёрный");
    EXPECT_EQ(utf8(*DigitColor(9, true)), "Белый");
    // A fraction is cut off, not rounded: 4.9 gives the colour of 4.
    EXPECT_EQ(utf8(*DigitColor(4.9, false)), "Жёлтый");
    EXPECT_FALSE(DigitColor(10, false));
    EXPECT_FALSE(DigitColor(-1, false));
    EXPECT_FALSE(DigitColor(std::nan(""), true));
}

// `factor` brings x into the range from 10 up to 100, and the colour stands for its inverse as
// multiplier: 464 × 0.1 = 46.4, with brown for ×10.
struct DecadeCase {
    double x;
    const char* color;
    double factor;
};

class DecadeOf : public testing::TestWithParam<DecadeCase> {};

// A power of ten opens the next range: 99999999 is still blue, 1e8 is violet. Below 0.1, from 1e11
// up and for NaN the colour is empty and the factor 1, which leaves x unchanged when multiplied.
TEST_P(DecadeOf, LowerEdgeBelongsToTheRange)
{
    const Decade d = DecadeLookup(GetParam().x);
    EXPECT_EQ(utf8(d.color), GetParam().color) << GetParam().x;
    EXPECT_EQ(d.factor, GetParam().factor) << GetParam().x;
}

// clang-format off
const DecadeCase kDecadeOfCases[] = {
    {0.1, "Серебристый", 100},
    {1, "Золотистый", 10},
    {10, "Чёрный", 1},
    {464, "Коричневый", 0.1},
    {99999999, "Голубой", 1e-6},
    {1e8, "Фиолетовый", 1e-7},
    {1e9, "Серый", 1e-8},
    {9999999999, "Серый", 1e-8},
    {1e10, "Белый", 1e-9},
    {99999999999, "Белый", 1e-9},
    {0.09, "", 1},
    {1e11, "", 1},
    {std::nan(""), "", 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ColorTables, DecadeOf, testing::ValuesIn(kDecadeOfCases));

struct ToleranceCase {
    const char* text;
    const char* color;
    const char* series;
};

class ToleranceOf : public testing::TestWithParam<ToleranceCase> {};

// The text itself is matched, not its numeric value, so "0.5" with a point and "5 " with a space
// are unknown. The two look-ups fail differently: the colour becomes "Error!", the series falls
// back to E48.
TEST_P(ToleranceOf, GivesColourAndSeries)
{
    EXPECT_EQ(utf8(ToleranceToCol(cp(GetParam().text))), GetParam().color);
    EXPECT_EQ(ToleranceToRow(cp(GetParam().text)), GetParam().series);
}

// clang-format off
const ToleranceCase kToleranceOfCases[] = {
    {"10", "Серебристый", "E12"},
    {"5", "Золотистый", "E24"},
    {"2", "Красный", "E48"},
    {"1", "Коричневый", "E48"},
    {"0,5", "Зелёный", "E96"},
    {"0,25", "Голубой", "E96"},
    {"0,1", "Фиолетовый", "E192"},
    {"0,05", "Серый", "E192"},
    {"0.5", "Error!", "E48"},
    {"", "Error!", "E48"},
    {"5 ", "Error!", "E48"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ColorTables, ToleranceOf, testing::ValuesIn(kToleranceOfCases));

// Unlike the tolerance, the TKS is parsed as a number first. A whole number outside the table
// gives the marker text, while a text that is no whole number throws, so "Нет" must be handled
// before this call.
TEST(ColorTables, TksReadsAWholeNumber)
{
    EXPECT_EQ(utf8(TksToCol("1")), "Белый");
    EXPECT_EQ(utf8(TksToCol("100")), "Коричневый");
    EXPECT_EQ(utf8(TksToCol("15")), "Оранжевый");
    EXPECT_EQ(TksToCol("20"), "ErrorTKS!");
    EXPECT_THROW(TksToCol(cp("Нет")), numbertext::ConversionError);
    EXPECT_THROW(TksToCol("1,5"), numbertext::ConversionError);
}
