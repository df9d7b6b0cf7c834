// SPDX-License-Identifier: GPL-3.0-or-later
// Nominal to bands on the bench: layouts and slots for each tolerance class, the
// captions, the service lines, and the warnings and errors that must leave the bands,
// the caption and the conversion state as they were.
#include "BandSlots.h"
#include "Bench.h"
#include "ControlColorLines.h"
#include "NomToPicUnit.h"
#include "NumberText.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace NomToPicUnit;

namespace {

// Each test sets up a `Fixture`, converts its `input` on the bench, and compares the result with
// the state the bench keeps. The tolerance decides the layout: four bands at 10 and 5 %, five at 2
// %, and below that five or six, depending on the TKS. The nominal is scaled to ohms, checked
// against the range, moved to the nearest series value and split into digits and a multiplier. A
// refused conversion reports its outcome and message and leaves the bands and the caption alone.
Layout layoutOf(const BandSet& b)
{
    EXPECT_EQ(b.Lines4 + b.Lines5 + b.Lines6, 1);
    return b.Lines4 ? Layout::Four : b.Lines5 ? Layout::Five : Layout::Six;
}

// A bench whose six slots hold "untouched" (chosen in the band lists), so that a slot a
// conversion leaves unwritten shows; `last` is the last conversion's result.
struct Fixture {
    Bench bench;
    NominalInput input;
    NominalResult last;
    // With no `lookup` given, the bench finds real series values; a test passes its own function
    // to see the arguments or to control the reply.
    Fixture(const char* nominal, const char* unit, const char* tolerance, const char* tks,
            SeriesLookup lookup = nullptr)
        : bench(lookup), input{nominal, unit, tolerance, tks}
    {
        bench.chooseBands(
            {"untouched", "untouched", "untouched", "untouched", "untouched", "untouched"});
    }
    // Reads `input` afresh each time, so a test can edit one field and convert again on the same
    // bench, with the earlier bands and state still in place.
    NominalResult convert()
    {
        last = bench.convert(input);
        return last;
    }
    // A reference to the live set, which the next conversion changes. Tests that compare before
    // and after copy the slots first.
    const BandSet& bands() const { return bench.bands(); }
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

// The slots beyond the layout tell the layouts apart: five bands leave slot 6 "untouched", four
// bands empty slots 5 and 6. A TKS is ignored at 2 %, and one outside the table still converts,
// with "ErrorTKS!" in slot 6.
TEST_P(Converts, FillsLayoutSlotsAndCaptions)
{
    const ConversionCase& c = GetParam();
    Fixture f(c.nominal, c.unit, c.tolerance, c.tks);
    const NominalResult r = f.convert();
    ASSERT_EQ(r.outcome, NominalResult::Outcome::Converted);
    EXPECT_EQ(layoutOf(f.bands()), c.layout);
    EXPECT_EQ(slots(f.bands()), c.slots);
    EXPECT_EQ(slots(r.bands), c.slots); // the result carries the new set
    EXPECT_EQ(r.nominalCaption, c.label10);
    EXPECT_EQ(f.bench.caption(), c.label10);
    EXPECT_EQ(r.seriesCaption, std::string("Ближайший номинал в ряду: ") + c.series);
    // The caption is the series text plus the tolerance as it was typed, so "0,05" keeps its
    // comma.
    EXPECT_EQ(r.seriesText + " " + c.tolerance + " %", c.label10);
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the suite.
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
    // 4700 moves to 4640, the nearest E48 value, which has four digits. With three digit bands the
    // multiplier is looked up for a tenth of it, 464, which gives the factor 0,1 and brown. The
    // order of the nine lines is fixed, and other tests pick lines by index.
    EXPECT_EQ(
        f.last.serviceLines,
        (std::vector<std::string>{"Введённый ном.= 4700", "Ном. в ряду= 4640", "Общее кол-во= 4",
                                  "Первое число= 4", "Второе число= 6", "Третье число= 4",
                                  "Множитель= 0,1", "Цвет допуска= Коричневый", "4640"}));
    EXPECT_EQ(f.bench.conversionState().EnteredNominal, 4700);
    // `outerBands` says whether the pictures of bands 5 and 6 are to be shown. It has a value for
    // five and six bands.
    ASSERT_TRUE(f.last.outerBands);
    EXPECT_TRUE(f.last.outerBands->fifth);
    EXPECT_FALSE(f.last.outerBands->sixth);
}

struct ServiceLineCase {
    const char* name;
    const char *nominal, *unit, *tolerance;
    // Index into the nine service lines, counted from 0.
    std::size_t line;
    const char* text;
};

class ServiceLine : public testing::TestWithParam<ServiceLineCase> {};

// The cases cover the places where number text can go wrong. 1,005 × 1000 falls just below 1005 in
// binary but is written as 1005, and lying halfway between 1000 and 1010 it goes to the upper
// value. For 1 Ом in five bands the look-up gets 0.1, so the factor is 100.
TEST_P(ServiceLine, WritesItsValueByTheNumberTextRules)
{
    const ServiceLineCase& c = GetParam();
    Fixture f(c.nominal, c.unit, c.tolerance, "Нет");
    f.convert();
    // Checked with ASSERT because the next line indexes into the list.
    ASSERT_EQ(f.last.serviceLines.size(), 9u);
    EXPECT_EQ(f.last.serviceLines[c.line], c.text);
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

// `entered` is in ohms, after scaling by the unit: 100 мОм is 1e8.
struct RangeCase {
    const char *nominal, *unit;
    double entered;
};

class RefusesRange : public testing::TestWithParam<RangeCase> {};

// The entered value is stored before the range is checked, so it changes even when the nominal is
// refused. A lone comma reads as 0 and "1E400" overflows to infinity; both count as numbers and
// are stopped by the range, not by the parser. The upper limit is 99 900 000 Ом: that value
// converts in the table above, one ohm more is refused.
TEST_P(RefusesRange, WarnsSelectsAllAndKeepsEverythingButTheEnteredValue)
{
    Fixture f(GetParam().nominal, GetParam().unit, "10", "Нет");
    const std::string caption = f.bench.caption();
    f.convert();
    EXPECT_EQ(f.last.outcome, NominalResult::Outcome::OutOfRange);
    EXPECT_EQ(f.last.message, "Недопустимый предел номинала !\n1 Ом < Номинал < 100 мОм");
    EXPECT_EQ(f.bench.conversionState().EnteredNominal, GetParam().entered);
    EXPECT_EQ(f.bench.caption(), caption);
    EXPECT_TRUE(f.last.seriesCaption.empty());
    EXPECT_TRUE(f.last.serviceLines.empty());
    EXPECT_EQ(f.bands().slot(1).str(), "untouched");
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
    // The point in "1.5" makes it no number, since the decimal separator is the comma.
    for (const char* text : {"", "-", " ", "12abc", "1.5"}) {
        Fixture g("219", "Ом", "10", "Нет");
        g.convert(); // a good conversion to compare against
        const auto before = slots(g.bands());
        g.input.nominal = text;
        EXPECT_EQ(g.convert().outcome, NominalResult::Outcome::NoNumber) << text;
        EXPECT_EQ(g.last.message,
                  "'" + std::string(text) + "' is not a valid floating point value");
        // A text that cannot be read never yields a value to store, so the state still holds the
        // 219 of the good conversion. This differs from a refused range, where the new value is
        // kept.
        EXPECT_EQ(g.bench.conversionState().EnteredNominal, 219);
        EXPECT_EQ(slots(g.bands()), before);
        EXPECT_EQ(g.bench.caption(), "220 Ом 10 %");
    }
}

// The order of the steps matters: each conversion starts from the slots the previous one left, so
// a slot that is not written shows its old colour.
TEST(NomToPic, LayoutChangesFromSixToFiveAndFour)
{
    Fixture f("1", "кОм", "1", "100");
    f.convert();
    EXPECT_EQ(utf8(f.bands().slot(6).view()), "Коричневый");
    f.input.tks = "Нет";
    f.convert();
    EXPECT_EQ(layoutOf(f.bands()), Layout::Five);
    EXPECT_FALSE(f.last.outerBands->sixth);
    EXPECT_EQ(utf8(f.bands().slot(6).view()), "Коричневый"); // five bands leave slot 6 unwritten
    f.input.tolerance = "5";
    f.convert();
    EXPECT_EQ(layoutOf(f.bands()), Layout::Four);
    EXPECT_FALSE(f.last.outerBands); // the images keep their visibility
    // Four bands clear the two outer slots, including the brown left over from the six-band step.
    EXPECT_TRUE(f.bands().slot(5).empty());
    EXPECT_TRUE(f.bands().slot(6).empty());
    EXPECT_EQ(ControlColorLines::BandPictures(f.bands())[5], 0);
}

// These globals carry the arguments out of `nullTextLookup`. The series is kept as a pointer, not
// copied, so it can be read only while the text passed by the conversion still exists.
const char* seenSeries = nullptr;
double seenNominal = 0;

// Returns no text but a value that differs from the nominal passed in, so a test can see which of
// the two each output is made from.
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
    EXPECT_EQ(std::string(seenSeries), "E192");
    // An empty series text leaves just the separating space and the tolerance.
    EXPECT_EQ(f.bench.caption(), " 0,1 %");
    EXPECT_EQ(f.last.seriesText, "");
    // Digits and their count come from the returned value 4.7, not from the missing text, so the
    // bands are still filled.
    EXPECT_EQ(f.last.serviceLines[8], "47");
    EXPECT_EQ(f.last.serviceLines[2], "Общее кол-во= 2");
    EXPECT_EQ(utf8(f.bands().slot(4).view()), "Серебристый"); // x = 0,47 in five bands
}

// The nominal is valid here, so the outcome comes from the tolerance, which is read as a number to
// choose the layout.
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
    const auto before = slots(f.bands());
    const ConversionState state = f.bench.conversionState();
    // The new nominal is valid and would change both the entered value (1000 to 4700) and the
    // first digit (1 to 4), so any early store would show in the checks below.
    f.input.nominal = "4,7";
    f.input.tks = "abc";
    EXPECT_EQ(f.convert().outcome, NominalResult::Outcome::NoNumber);
    EXPECT_EQ(f.last.message, "'abc' is not a valid integer value");
    EXPECT_EQ(slots(f.bands()), before);
    EXPECT_EQ(layoutOf(f.bands()), Layout::Six);
    EXPECT_EQ(f.bench.caption(), "1 кОм 1 %");
    EXPECT_EQ(f.bench.conversionState().EnteredNominal, state.EnteredNominal);
    EXPECT_EQ(f.bench.conversionState().FirstDigit, state.FirstDigit);
}

// The error message quotes the text as the program holds it, in Windows-1251: a
// character that the code page lacks shows as '?'.
TEST(NomToPic, TheErrorQuotesTheTextInTheCodePage)
{
    Fixture f("12✓", "Ом", "10", "Нет");
    EXPECT_EQ(f.convert().outcome, NominalResult::Outcome::NoNumber);
    EXPECT_EQ(f.last.message, "'12?' is not a valid floating point value");
    // The code page has ж, so this letter returns unchanged in the message.
    f.input.nominal = "12ж";
    f.convert();
    EXPECT_EQ(f.last.message, "'12ж' is not a valid floating point value");
}

// Exactly 2 is already excluded. A text that is no number answers false here and does not raise,
// so the check can be made on any input before a conversion.
TEST(NomToPic, ATksOnlyBelowTwoPerCent)
{
    for (const char* tolerance : {"1", "0,5", "0,25", "0,1", "0,05"})
        EXPECT_TRUE(TksAllowed(tolerance)) << tolerance;
    for (const char* tolerance : {"10", "5", "2", "abc", ""})
        EXPECT_FALSE(TksAllowed(tolerance)) << tolerance;
}

} // namespace
