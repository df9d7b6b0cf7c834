// SPDX-License-Identifier: GPL-3.0-or-later
// Nominal to bands against a fake window: layouts and slots for each tolerance
// class, the captions, the service lines, and the warnings and errors that must
// leave everything as it was.
#include "ControlColorLines.h"
#include "NomToPicUnit.h"
#include "NumberText.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>

#include <limits>

using namespace NomToPicUnit;

namespace {

std::array<std::string, 6> slots(const BandSet& b)
{
    std::array<std::string, 6> out;
    for (int k = 1; k <= 6; ++k)
        out[std::size_t(k - 1)] = utf8(b.slot(k).view());
    return out;
}

Layout layoutOf(const BandSet& b)
{
    EXPECT_EQ(b.Lines4 + b.Lines5 + b.Lines6, 1);
    return b.Lines4 ? Layout::Four : b.Lines5 ? Layout::Five : Layout::Six;
}

struct Fixture {
    NominalConverter converter;
    BandSet& bands = converter.bands();
    ShownWindow ui;
    Fixture(const char* nominal, const char* unit, const char* tolerance, const char* tks,
            SeriesLookup lookup = nullptr)
        : converter(lookup)
    {
        ui.nominal = nominal;
        ui.unit = unit;
        ui.tolerance = tolerance;
        ui.tks = tks;
        for (int k = 1; k <= 6; ++k)
            bands.slot(k).assign("untouched");
    }
    NominalResult convert()
    {
        NominalResult result = converter.NomToPic(ui.input());
        ui.show(result, bands);
        return result;
    }
};

struct ConversionCase {
    const char* name;
    const char *nominal, *unit, *tolerance, *tks;
    Layout layout;
    std::array<std::string, 6> slots;
    const char* label10;
    const char* series;
};

class Converts : public testing::TestWithParam<ConversionCase> {};

TEST_P(Converts, FillsLayoutSlotsAndCaptions)
{
    const ConversionCase& c = GetParam();
    Fixture f(c.nominal, c.unit, c.tolerance, c.tks);
    f.convert();
    EXPECT_EQ(layoutOf(f.bands), c.layout);
    EXPECT_EQ(slots(f.bands), c.slots);
    EXPECT_EQ(utf8(f.ui.label10), c.label10);
    EXPECT_EQ(utf8(f.ui.label15), std::string("Ближайший номинал в ряду: ") + c.series);
    EXPECT_EQ(f.ui.label16 + " " + cp(c.tolerance) + " %", f.ui.label10);
    for (int k = 1; k <= 6; ++k) // every image follows its slot
        EXPECT_EQ(f.ui.pictures[std::size_t(k - 1)],
                  ControlColorLines::FindColIndex(f.bands.slot(k).view()));
    EXPECT_TRUE(f.ui.warnings.empty());
}

std::string caseName(const testing::TestParamInfo<ConversionCase>& info)
{
    return info.param.name;
}

// clang-format off
const ConversionCase kConversions[] = {
    {"WorkedExampleFiveBands", "4,7", "кОм", "1", "Нет", Layout::Five, {"Жёлтый", "Голубой", "Жёлтый", "Коричневый", "Коричневый", "untouched"}, "4,64 кОм 1 %", "E48"},
    {"WorkedExampleFourBands", "4,7", "кОм", "5", "Нет", Layout::Four, {"Жёлтый", "Фиолетовый", "Красный", "Золотистый", "", ""}, "4,7 кОм 5 %", "E24"},
    {"TwoDigitsBelowTen", "4,7", "Ом", "5", "Нет", Layout::Four, {"Жёлтый", "Фиолетовый", "Золотистый", "Золотистый", "", ""}, "4,7 Ом 5 %", "E24"},
    {"OneOhmFiveBands", "1", "Ом", "1", "Нет", Layout::Five, {"Коричневый", "Чёрный", "Чёрный", "Серебристый", "Коричневый", "untouched"}, "1 Ом 1 %", "E48"},
    {"ToleranceTwoShowsTheThirdFigure", "1,2", "кОм", "2", "Нет", Layout::Five, {"Коричневый", "Красный", "Коричневый", "Коричневый", "Красный", "untouched"}, "1,21 кОм 2 %", "E48"},
    {"SixBandsWithTks", "1", "кОм", "1", "50", Layout::Six, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "Красный"}, "1 кОм 1 %", "E48"},
    {"TksIgnoredFromTwoPerCent", "1", "кОм", "2", "100", Layout::Five, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Красный", "untouched"}, "1 кОм 2 %", "E48"},
    {"FivePerCentKeepsFourBands", "1,2", "кОм", "5", "Нет", Layout::Four, {"Коричневый", "Красный", "Красный", "Золотистый", "", ""}, "1,2 кОм 5 %", "E24"},
    {"TopOfRangeInMegaOhm", "99,9", "мОм", "10", "Нет", Layout::Four, {"Коричневый", "Чёрный", "Фиолетовый", "Серебристый", "", ""}, "100 МОм 10 %", "E12"},
    {"TopOfRangeInOhm", "99900000", "Ом", "0,05", "1", Layout::Six, {"Коричневый", "Чёрный", "Чёрный", "Голубой", "Серый", "Белый"}, "100 МОм 0,05 %", "E192"},
    {"HalfKiloOhm", "0,5", "кОм", "0,25", "Нет", Layout::Five, {"Жёлтый", "Белый", "Белый", "Чёрный", "Голубой", "untouched"}, "499 Ом 0,25 %", "E96"},
    {"TksOutsideTheTable", "1", "кОм", "1", "20", Layout::Six, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "ErrorTKS!"}, "1 кОм 1 %", "E48"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NomToPic, Converts, testing::ValuesIn(kConversions), caseName);

TEST(NomToPic, WorkedExampleServiceLines)
{
    Fixture f("4,7", "кОм", "1", "Нет");
    f.convert();
    std::vector<std::string> lines;
    for (const auto& l : f.ui.memo1)
        lines.push_back(utf8(l));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Введённый ном.= 4700", "Ном. в ряду= 4640", "Общее кол-во= 4",
                         "Первое число= 4", "Второе число= 6", "Третье число= 4", "Множитель= 0,1",
                         "Цвет допуска= Коричневый", "4640"}));
    EXPECT_EQ(f.converter.state().EnteredNominal, 4700);
    EXPECT_TRUE(f.ui.visible[0]);
    EXPECT_FALSE(f.ui.visible[1]);
}

struct ServiceLineCase {
    const char* name;
    const char *nominal, *unit, *tolerance;
    std::size_t line;
    const char* text;
};

class ServiceLine : public testing::TestWithParam<ServiceLineCase> {};

TEST_P(ServiceLine, WritesItsValueByTheNumberTextRules)
{
    const ServiceLineCase& c = GetParam();
    Fixture f(c.nominal, c.unit, c.tolerance, "Нет");
    f.convert();
    ASSERT_EQ(f.ui.memo1.size(), 9u);
    EXPECT_EQ(utf8(f.ui.memo1[c.line]), c.text);
}

// clang-format off
const ServiceLineCase kServiceLineCases[] = {
    {"EnteredHeldJustBelowAWholeNumber", "1,005", "кОм", "0,1", 0, "Введённый ном.= 1005"},
    {"TieOfTheEnteredValueGoesUp", "1,005", "кОм", "0,1", 1, "Ном. в ряду= 1010"},
    {"LongestToleranceColourWhole", "219", "Ом", "10", 7, "Цвет допуска= Серебристый"},
    {"ShortToleranceColour", "219", "Ом", "0,05", 7, "Цвет допуска= Серый"},
    {"FactorOfTheLowestMultiplier", "1", "Ом", "1", 6, "Множитель= 100"},
    {"DigitTextOfAFraction", "4,7", "Ом", "5", 8, "47"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NomToPic, ServiceLine, testing::ValuesIn(kServiceLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char *nominal, *unit;
    double entered;
};

class RefusesRange : public testing::TestWithParam<RangeCase> {};

TEST_P(RefusesRange, WarnsSelectsAllAndKeepsEverythingButTheEnteredValue)
{
    Fixture f(GetParam().nominal, GetParam().unit, "10", "Нет");
    f.convert();
    ASSERT_EQ(f.ui.warnings.size(), 1u);
    EXPECT_EQ(utf8(f.ui.warnings[0]), "Недопустимый предел номинала !\n1 Ом < Номинал < 100 мОм");
    EXPECT_EQ(f.ui.focusCalls, 1);
    EXPECT_TRUE(f.ui.focusSelectedAll);
    EXPECT_EQ(f.converter.state().EnteredNominal, GetParam().entered);
    EXPECT_EQ(f.ui.label10, "?");
    EXPECT_EQ(f.ui.label15, "?");
    EXPECT_TRUE(f.ui.memo1.empty());
    EXPECT_EQ(f.bands.slot(1).str(), "untouched");
    EXPECT_EQ(f.ui.pictures[0], -1);
}

// clang-format off
const RangeCase kRefusesRangeCases[] = {
    {"0,5", "Ом", 0.5},
    {",", "кОм", 0},
    {"100", "мОм", 1e8},
    {"99900001", "Ом", 99900001},
    {"-5", "Ом", -5},
    {"1E400", "Ом", std::numeric_limits<double>::infinity()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NomToPic, RefusesRange, testing::ValuesIn(kRefusesRangeCases));

TEST(NomToPic, TextThatIsNoNumberRaisesAndChangesNothing)
{
    for (const char* text : {"", "-", " ", "12abc", "1.5"}) {
        Fixture g("219", "Ом", "10", "Нет");
        g.convert(); // a good conversion to compare against
        const auto before = slots(g.bands);
        g.ui.nominal = text;
        EXPECT_EQ(g.convert().outcome, NominalResult::Outcome::NoNumber) << text;
        ASSERT_EQ(g.ui.errors.size(), 1u);
        EXPECT_EQ(utf8(g.ui.errors[0]),
                  "'" + std::string(text) + "' is not a valid floating point value");
        EXPECT_EQ(g.converter.state().EnteredNominal, 219);
        EXPECT_EQ(slots(g.bands), before);
        EXPECT_EQ(utf8(g.ui.label10), "220 Ом 10 %");
    }
}

TEST(NomToPic, LayoutChangesFromSixToFiveAndFour)
{
    Fixture f("1", "кОм", "1", "100");
    f.convert();
    EXPECT_EQ(utf8(f.bands.slot(6).view()), "Коричневый");
    f.ui.tks = "Нет";
    f.convert();
    EXPECT_EQ(layoutOf(f.bands), Layout::Five);
    EXPECT_FALSE(f.ui.visible[1]);
    EXPECT_EQ(utf8(f.bands.slot(6).view()), "Коричневый"); // five bands leave slot 6 unwritten
    f.ui.tolerance = "5";
    f.convert();
    EXPECT_EQ(layoutOf(f.bands), Layout::Four);
    EXPECT_TRUE(f.bands.slot(5).empty());
    EXPECT_TRUE(f.bands.slot(6).empty());
    EXPECT_EQ(f.ui.pictures[5], 0);
}

const char* seenSeries = nullptr;
double seenNominal = 0;

void nullTextLookup(double nominal, const char* series, char** text, double* value)
{
    seenNominal = nominal;
    seenSeries = series;
    *text = nullptr;
    *value = 4.7;
}

TEST(NomToPic, CallsTheLibraryWithScaledValueAndSeriesAndTakesANullTextAsEmpty)
{
    Fixture f("4,7", "кОм", "0,1", "Нет", &nullTextLookup);
    f.convert();
    EXPECT_EQ(seenNominal, 4700);
    EXPECT_EQ(utf8(f.ui.label10), " 0,1 %");
    EXPECT_EQ(f.ui.label16, "");
    EXPECT_EQ(utf8(f.ui.memo1[8]), "47");
    EXPECT_EQ(utf8(f.ui.memo1[2]), "Общее кол-во= 2");
    EXPECT_EQ(utf8(f.bands.slot(4).view()), "Серебристый"); // x = 0,47 in five bands
}

TEST(NomToPic, ToleranceTextThatIsNoNumberRaisesInTheLayoutStep)
{
    Fixture f("219", "Ом", "abc", "Нет");
    EXPECT_EQ(f.convert().outcome, NominalResult::Outcome::NoNumber);
}

// A conversion that fails after its first steps (a TKS text that is no whole number,
// reached only in six bands) leaves the bands, the captions and the state as they were.
TEST(NomToPic, AFailureLateInTheConversionChangesNothing)
{
    Fixture f("1", "кОм", "1", "100");
    f.convert();
    const auto before = slots(f.bands);
    const ConversionState state = f.converter.state();
    f.ui.nominal = "4,7";
    f.ui.tks = "abc";
    EXPECT_EQ(f.convert().outcome, NominalResult::Outcome::NoNumber);
    EXPECT_EQ(utf8(f.ui.errors.at(0)), "'abc' is not a valid integer value");
    EXPECT_EQ(slots(f.bands), before);
    EXPECT_EQ(layoutOf(f.bands), Layout::Six);
    EXPECT_EQ(utf8(f.ui.label10), "1 кОм 1 %");
    EXPECT_EQ(f.converter.state().EnteredNominal, state.EnteredNominal);
    EXPECT_EQ(f.converter.state().FirstDigit, state.FirstDigit);
}

TEST(NomToPic, ATksOnlyBelowTwoPerCent)
{
    for (const char* tolerance : {"1", "0,5", "0,25", "0,1", "0,05"})
        EXPECT_TRUE(TksAllowed(tolerance)) << tolerance;
    for (const char* tolerance : {"10", "5", "2", "abc", ""})
        EXPECT_FALSE(TksAllowed(tolerance)) << tolerance;
}

} // namespace
