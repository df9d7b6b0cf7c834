// SPDX-License-Identifier: GPL-3.0-or-later
// Reading help for the bands shown: limits and codes for each tolerance and unit, the
// info line for sets that read both ways, only from the other end or only as shown,
// the band names in every role, and the result as one line of text.
#include "BandReading.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <vector>

using namespace BandReading;

namespace {

// A band set of the given layout from UTF-8 colour names, band 1 first.
BandSet bandsOf(std::vector<const char*> colours, int layout = 0)
{
    BandSet b;
    // A layout of 0 takes the number of colours as the layout. Passing it explicitly lets a test
    // fill slots beyond the visible bands, as the reversal test does with six colours in a
    // four-band set.
    const int n = layout ? layout : int(colours.size());
    b.setLayout(n == 4 ? Layout::Four : n == 5 ? Layout::Five : Layout::Six);
    // Slots are numbered from 1 and the vector from 0. Names are converted because slots hold
    // code-page bytes and not UTF-8; slots without a colour in the list are not assigned.
    for (std::size_t k = 0; k < colours.size(); ++k)
        b.slot(int(k + 1)).assign(cp(colours[k]));
    return b;
}

// The limits are the nominal plus and minus its tolerance, written in the nominal's own unit. For
// `KiloOhm2`, 121 × 100 = 12100 Ом and 2 % of it is 242, which gives 11,858–12,342 кОм. In the
// code the unit letter stands where the decimal comma would be (4,64 кОм becomes 4K64) and the
// last letter gives the tolerance.
struct LimitsCase {
    const char* name;
    std::vector<const char*> bands;
    const char* limits;
    const char* code;
};

class LimitsAndCode : public testing::TestWithParam<LimitsCase> {};

TEST_P(LimitsAndCode, AreExactInTheNominalsUnit)
{
    const bandroles::Reading r = read(bandsOf(GetParam().bands));
    // Stops the case here when the bands give no nominal, since the limits and the code are
    // derived from one.
    ASSERT_TRUE(r.isNominal());
    EXPECT_EQ(limits(r), GetParam().limits);
    EXPECT_EQ(code(r), GetParam().code);
}

// clang-format off
const LimitsCase kLimitsCases[] = {
    {"Ohms10", {"Красный", "Красный", "Коричневый", "Серебристый"},               "Пределы: 198–242 Ом",           "220RK"},
    {"KiloOhm5", {"Коричневый", "Чёрный", "Красный", "Золотистый"},             "Пределы: 0,95–1,05 кОм",        "1K0J"},
    {"KiloOhm2", {"Коричневый", "Красный", "Коричневый", "Красный", "Красный"}, "Пределы: 11,858–12,342 кОм",    "12K1G"},
    {"KiloOhm1", {"Жёлтый", "Голубой", "Жёлтый", "Коричневый", "Коричневый"},   "Пределы: 4,5936–4,6864 кОм",    "4K64F"},
    {"KiloOhmHalf", {"Жёлтый", "Фиолетовый", "Зелёный", "Красный", "Зелёный"}, "Пределы: 47,2625–47,7375 кОм", "47K5D"},
    {"OhmsQuarter", {"Коричневый", "Чёрный", "Чёрный", "Чёрный", "Голубой"},    "Пределы: 99,75–100,25 Ом",      "100RC"},
    {"OneOhmTenth", {"Коричневый", "Чёрный", "Чёрный", "Серебристый", "Фиолетовый"}, "Пределы: 0,999–1,001 Ом", "1R0B"},
    {"KiloOhm005", {"Коричневый", "Чёрный", "Чёрный", "Красный", "Серый"},      "Пределы: 9,995–10,005 кОм",     "10KW"},
    {"BelowOneOhm", {"Жёлтый", "Фиолетовый", "Серебристый", "Золотистый"},      "Пределы: 0,4465–0,4935 Ом",     "R47J"},
    {"MegaOhm", {"Красный", "Красный", "Зелёный", "Серебристый"},               "Пределы: 1,98–2,42 МОм",        "2M2K"},
    {"GigaOhm", {"Коричневый", "Чёрный", "Белый", "Золотистый"},                "Пределы: 9,5–10,5 ГОм",         "10GJ"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BandReading, LimitsAndCode, testing::ValuesIn(kLimitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected line joins up to three parts: limits, code and the reading from the other end.
// Where both directions give a nominal, the wording follows the standard series. 1080 Ом is in
// none while its reverse, 118 Ом, is, so the reverse is called likely. 120 × 10 in `BothWaysSix`
// is a series value itself, so its reverse, 211 Ом, is only mentioned.
struct InfoCase {
    const char* name;
    std::vector<const char*> bands;
    const char* info;
};

class InfoLine : public testing::TestWithParam<InfoCase> {};

// The last cases mark the edges. Gold cannot be a first digit, so a set starting with it has no
// limits or code of its own, and four gold bands give an empty line. One empty band, or a name
// spelt with е in place of ё, also empties the whole line.
TEST_P(InfoLine, ReadsTheBandsBothWays)
{
    EXPECT_EQ(infoLine(bandsOf(GetParam().bands)), GetParam().info);
}

// clang-format off
const InfoCase kInfoCases[] = {
    {"BothWaysFive",      {"Коричневый", "Чёрный", "Чёрный", "Красный", "Коричневый"},
                          "Пределы: 9,9–10,1 кОм · Код: 10KF · С другого конца: 120 Ом ±1%"},
    {"OtherEndInSeries",  {"Коричневый", "Чёрный", "Серый", "Коричневый", "Коричневый"},
                          "Пределы: 1,0692–1,0908 кОм · Код: 1K08F · Вероятно, с другого конца: 118 Ом ±1%"},
    {"OtherEndInE192Only", {"Красный", "Коричневый", "Коричневый", "Чёрный", "Коричневый"},
                          "Пределы: 208,89–213,11 Ом · Код: 211RF · Вероятно, с другого конца: 1,01 кОм ±2%"},
    {"BothWaysSix",       {"Коричневый", "Красный", "Чёрный", "Коричневый", "Коричневый", "Красный"},
                          "Пределы: 1,188–1,212 кОм · Код: 1K2F · С другого конца: 211 Ом ±2% ТКС 100 ppm/K"},
    {"OneWayFour",        {"Жёлтый", "Фиолетовый", "Красный", "Золотистый"},
                          "Пределы: 4,465–4,935 кОм · Код: 4K7J"},
    {"OnlyTheOtherWay",   {"Золотистый", "Красный", "Фиолетовый", "Жёлтый"},
                          "Вероятно, с другого конца: 4,7 кОм ±5%"},
    {"NeitherWay",        {"Золотистый", "Золотистый", "Золотистый", "Золотистый"}, ""},
    {"IncompleteSet",     {"Коричневый", "", "Красный", "Золотистый"}, ""},
    {"UnknownColour",     {"Коричневый", "Черный", "Красный", "Золотистый"}, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BandReading, InfoLine, testing::ValuesIn(kInfoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The meaning of a band depends on the layout as well as on its number: band 4 is the tolerance in
// a four-band set and the multiplier in sets of five or six. That is why band 4 appears here with
// both meanings.
struct HintCase {
    std::vector<const char*> bands;
    int band;
    const char* hint;
};

class BandHint : public testing::TestWithParam<HintCase> {};

// A colour that its place does not allow still gets a hint, with a note in place of the value:
// gold as a first digit, or yellow as the tolerance of a four-band set. An empty band gives an
// empty hint.
TEST_P(BandHint, NamesPlaceColourAndMeaning)
{
    EXPECT_EQ(bandHint(bandsOf(GetParam().bands), GetParam().band), GetParam().hint);
}

// clang-format off
const HintCase kHintCases[] = {
    {{"Коричневый", "Чёрный", "Красный", "Золотистый"},                    1, "Полоса 1: Коричневый — цифра 1"},
    {{"Коричневый", "Чёрный", "Красный", "Золотистый"},                    2, "Полоса 2: Чёрный — цифра 0"},
    {{"Коричневый", "Чёрный", "Красный", "Золотистый"},                    3, "Полоса 3: Красный — множитель ×100"},
    {{"Коричневый", "Чёрный", "Красный", "Золотистый"},                    4, "Полоса 4: Золотистый — допуск ±5%"},
    {{"Коричневый", "Чёрный", "Чёрный", "Серебристый", "Голубой"},         4, "Полоса 4: Серебристый — множитель ×0,01"},
    {{"Коричневый", "Чёрный", "Чёрный", "Золотистый", "Голубой"},          4, "Полоса 4: Золотистый — множитель ×0,1"},
    {{"Коричневый", "Чёрный", "Чёрный", "Чёрный", "Голубой"},              4, "Полоса 4: Чёрный — множитель ×1"},
    {{"Коричневый", "Чёрный", "Чёрный", "Оранжевый", "Голубой"},           4, "Полоса 4: Оранжевый — множитель ×1 000"},
    {{"Коричневый", "Чёрный", "Чёрный", "Жёлтый", "Голубой"},              4, "Полоса 4: Жёлтый — множитель ×10 000"},
    {{"Коричневый", "Чёрный", "Чёрный", "Серый", "Голубой"},               4, "Полоса 4: Серый — множитель ×100 000 000"},
    {{"Коричневый", "Чёрный", "Чёрный", "Белый", "Голубой"},               4, "Полоса 4: Белый — множитель ×1 000 000 000"},
    {{"Коричневый", "Чёрный", "Чёрный", "Белый", "Голубой"},               5, "Полоса 5: Голубой — допуск ±0,25%"},
    {{"Коричневый", "Чёрный", "Чёрный", "Белый", "Голубой", "Красный"},    6, "Полоса 6: Красный — ТКС 50 ppm/K"},
    {{"Золотистый", "Чёрный", "Красный", "Золотистый"},                    1, "Полоса 1: Золотистый — недопустимый цвет"},
    {{"Коричневый", "Чёрный", "Красный", "Жёлтый"},                        4, "Полоса 4: Жёлтый — недопустимый цвет"},
    {{"Коричневый", "", "Красный", "Золотистый"},                          2, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BandReading, BandHint, testing::ValuesIn(kHintCases));

TEST(BandReading, TheOtherEndKeepsTheLayoutAndEmptiesWhatLiesBeyondIt)
{
    // Six slots are filled but the layout shows four, so red and white lie beyond the visible
    // bands.
    const BandSet shown =
        bandsOf({"Жёлтый", "Фиолетовый", "Красный", "Золотистый", "Красный", "Белый"}, 4);
    // Only the four visible bands change places: slot 1 takes the gold of slot 4. Reversing all
    // six slots would bring the hidden white to the front.
    const BandSet other = reversed(shown);
    EXPECT_EQ(other.Lines4, 1);
    EXPECT_EQ(utf8(other.slot(1).view()), "Золотистый");
    EXPECT_EQ(utf8(other.slot(4).view()), "Жёлтый");
    EXPECT_TRUE(other.slot(5).empty());
    EXPECT_TRUE(other.slot(6).empty());
    // Completeness is asked of the set as shown: four visible bands, each with a colour.
    EXPECT_TRUE(complete(shown));
}

TEST(BandReading, StandardSeriesAreE24AndE192)
{
    // The digits decide, whatever the multiplier. 118 has three figures and belongs to E192; 36
    // below is an E24 value, and E192 has 361 but no 360, so both series have to be consulted.
    EXPECT_TRUE(inStandardSeries(
        read(bandsOf({"Коричневый", "Коричневый", "Серый", "Чёрный", "Коричневый"})))); // 118
    EXPECT_TRUE(
        inStandardSeries(read(bandsOf({"Оранжевый", "Голубой", "Чёрный", "Золотистый"})))); // 36
    EXPECT_TRUE(inStandardSeries(read(bandsOf(
        {"Коричневый", "Чёрный", "Коричневый", "Чёрный", "Коричневый"})))); // 101: E192 alone
    // 108 × 10: E192 goes from 107 to 109 and E24 from 10 to 11, so neither holds these digits.
    EXPECT_FALSE(inStandardSeries(
        read(bandsOf({"Коричневый", "Чёрный", "Серый", "Коричневый", "Коричневый"})))); // 1080
}

TEST(BandReading, ResultAsOneLine)
{
    const BandSet bands = bandsOf({"Жёлтый", "Голубой", "Жёлтый", "Коричневый", "Коричневый"});
    // The caption is taken over as given, which is why one call here has "1 %" and the other
    // "±5%". The colour names follow in lower case, in band order.
    EXPECT_EQ(resultText("4,64 кОм 1 %", bands, infoLine(bands)),
              "4,64 кОм 1 %: жёлтый, голубой, жёлтый, коричневый, коричневый; "
              "Пределы: 4,5936–4,6864 кОм · Код: 4K64F");
    // With an empty info line the "; " is left out too, so the text ends with the last colour.
    EXPECT_EQ(
        resultText("1 кОм ±5%", bandsOf({"Коричневый", "Чёрный", "Красный", "Золотистый"}), ""),
        "1 кОм ±5%: коричневый, чёрный, красный, золотистый");
}

} // namespace
