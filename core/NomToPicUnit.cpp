// SPDX-License-Identifier: GPL-3.0-or-later
// The look-ups are small constant tables scanned in order; NomToPic follows the
// steps a user sees: read and scale, range check, series look-up, digits, captions,
// layout, multiplier, band colours, service lines; the window shows what comes back.
#include "NomToPicUnit.h"

#include "ColorTables.h"
#include "NumberText.h"
#include "Pomr.h"

#include <cmath>

namespace NomToPicUnit {

namespace {

using colourcode::Colour;
using colourcode::Colours;

// Powers of ten from 10^-9 to 10^11, written as literals so that every edge and factor
// is the double nearest to it: powerOfTen(e) is 10^e.
constexpr double kPowersOfTen[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,   1e1,
                                   1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11};
constexpr double powerOfTen(int e)
{
    return kPowersOfTen[e + 9];
}

// The tolerance colour whose tolerance is the text, if any.
const Colour* toleranceColour(std::string_view tolerance)
{
    for (const Colour& c : Colours) {
        if (c.tolerance && tolerance == c.tolerance)
            return &c;
    }
    return nullptr;
}

constexpr auto kError = "Error!";
constexpr auto kErrorTks = "ErrorTKS!";

std::string cut(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

// One character of the digit text read as a number; a character that is no digit
// raises the conversion error as any other number text would.
double digitAt(const std::string& digitText, std::size_t i)
{
    if (i >= digitText.size())
        return 0;
    const char c = digitText[i];
    return c >= '0' && c <= '9' ? c - '0' : numbertext::parseFloat(std::string_view(&c, 1));
}

std::vector<std::string> serviceLines(const ConversionState& state, double seriesNominal,
                                      const std::string& digitText, double factor)
{
    using numbertext::formatFloat;
    static constexpr auto kEntered = cp1251::literal("Введённый ном.= ");
    static constexpr auto kInSeries = cp1251::literal("Ном. в ряду= ");
    static constexpr auto kCount = cp1251::literal("Общее кол-во= ");
    static constexpr auto kFirst = cp1251::literal("Первое число= ");
    static constexpr auto kSecond = cp1251::literal("Второе число= ");
    static constexpr auto kThird = cp1251::literal("Третье число= ");
    static constexpr auto kFactor = cp1251::literal("Множитель= ");
    static constexpr auto kTolerance = cp1251::literal("Цвет допуска= ");
    return {kEntered.str() + formatFloat(state.EnteredNominal),
            kInSeries.str() + formatFloat(seriesNominal),
            kCount.str() + std::to_string(digitText.size()),
            kFirst.str() + formatFloat(state.FirstDigit),
            kSecond.str() + formatFloat(state.SecondDigit),
            kThird.str() + formatFloat(state.ThirdDigit),
            kFactor.str() + formatFloat(factor),
            cut(kTolerance.str() + state.ToleranceColor, 26),
            digitText};
}

} // namespace

std::string_view ToleranceToCol(std::string_view tolerance)
{
    const Colour* c = toleranceColour(tolerance);
    return c ? c->name.view() : kError;
}

std::string_view ToleranceToRow(std::string_view tolerance)
{
    const Colour* c = toleranceColour(tolerance);
    return c ? c->series : "E48";
}

std::string_view TksToCol(std::string_view tks)
{
    const long long value = numbertext::parseInteger(tks);
    for (const Colour& c : Colours) {
        if (colourcode::isTks(c) && c.tks == value)
            return c.name.view();
    }
    return kErrorTks;
}

std::optional<std::string_view> DigitColor(double digit, bool firstBand)
{
    const double whole = std::trunc(digit);
    if (!(whole >= 0 && whole <= 9))
        return std::nullopt;
    if (whole == 0 && firstBand)
        return std::string_view();
    return DigitColors[std::size_t(whole)];
}

// A multiplier of 10^e stands after two digits 10..99: x from 10^(e+1) up to, not
// including, 10^(e+2); the factor is the multiplier's reciprocal.
Decade DecadeLookup(double x)
{
    for (const Colour& c : Colours) {
        if (x >= powerOfTen(c.exponent + 1) && x < powerOfTen(c.exponent + 2))
            return {c.name.view(), powerOfTen(-c.exponent)};
    }
    return {};
}

std::string emptyNominalWarning()
{
    return cp1251::literal("Введите номинал !").str();
}

std::string rangeWarning()
{
    return cp1251::literal("Недопустимый предел номинала !\n1 Ом < Номинал < 100 мОм").str();
}

namespace {
// A TKS band is drawn only below this tolerance (per cent), and three significant
// figures from it down: the bands then name the series nominal itself.
constexpr double kTksBelow = 2;
constexpr double kThreeFiguresUpTo = 2;
} // namespace

bool TksAllowed(std::string_view tolerance)
{
    double value = 0;
    return numbertext::tryParseFloat(tolerance, value) && value < kTksBelow;
}

NominalConverter::NominalConverter(SeriesLookup lookup) : lookup_(lookup ? lookup : &ANumber) {}

NominalResult NominalConverter::NomToPic(const NominalInput& input)
{
    NominalResult result;
    Work work{bands_, state_};
    try {
        convert(input, work, result);
    } catch (const numbertext::ConversionError& error) {
        NominalResult failed;
        failed.outcome = NominalResult::Outcome::NoNumber;
        failed.message = error.what();
        return failed;
    }
    if (result.outcome == NominalResult::Outcome::OutOfRange)
        state_.EnteredNominal = work.state.EnteredNominal; // the refused value stays there
    if (result.outcome == NominalResult::Outcome::Converted) {
        bands_ = work.bands;
        state_ = work.state;
    }
    return result;
}

void NominalConverter::convert(const NominalInput& input, Work& work, NominalResult& result) const
{
    ConversionState& state = work.state;
    state.EnteredNominal = numbertext::parseFloat(input.nominal);
    if (input.unit == items::KiloOhm.view())
        state.EnteredNominal *= 1000;
    else if (input.unit == items::MegaOhm.view())
        state.EnteredNominal *= 1000000;
    if (!(state.EnteredNominal >= 1 && state.EnteredNominal <= 99900000)) {
        result.outcome = NominalResult::Outcome::OutOfRange;
        result.message = rangeWarning();
        return;
    }

    const std::string series(ToleranceToRow(input.tolerance));
    char* seriesTextPtr = nullptr;
    double seriesNominal = 0;
    lookup_(state.EnteredNominal, series.c_str(), &seriesTextPtr, &seriesNominal);
    const std::string seriesText = seriesTextPtr ? seriesTextPtr : "";

    std::string digitText = numbertext::formatFloat(seriesNominal);
    if (const auto comma = digitText.find(','); comma != std::string::npos)
        digitText.erase(comma, 1);
    state.FirstDigit = digitAt(digitText, 0);
    state.SecondDigit = digitAt(digitText, 1);
    state.ThirdDigit = digitAt(digitText, 2);
    state.ToleranceColor = cut(std::string(ToleranceToCol(input.tolerance)), 12);

    static constexpr auto kSeriesCaption = cp1251::literal("Ближайший номинал в ряду: ");
    result.seriesCaption = kSeriesCaption.str() + series;
    result.nominalCaption = cut(seriesText, 255) + ' ' + input.tolerance + " %";
    result.seriesText = seriesText;
    result.outerBands = DefineLinesCount(input, work);
    const double factor = MultiplierCol(seriesNominal, work);
    DigitsToCols(state.FirstDigit, state.SecondDigit, state.ThirdDigit, input, work);
    result.serviceLines = serviceLines(state, seriesNominal, digitText, factor);
}

std::optional<OuterBands> NominalConverter::DefineLinesCount(const NominalInput& input, Work& work)
{
    const double tolerance = numbertext::parseFloat(input.tolerance);
    if (tolerance < kTksBelow && input.tks != items::NoTks.view()) {
        work.bands.setLayout(Layout::Six);
        return OuterBands{true, true};
    }
    if (tolerance <= kThreeFiguresUpTo) {
        work.bands.setLayout(Layout::Five);
        return OuterBands{true, false};
    }
    work.bands.setLayout(Layout::Four);
    work.bands.slot(5).clear();
    work.bands.slot(6).clear();
    return std::nullopt; // their images keep their visibility; the emptied slots show nothing
}

double NominalConverter::MultiplierCol(double value, Work& work)
{
    const double x = (work.bands.Lines5 || work.bands.Lines6) ? value / 10 : value;
    const Decade decade = DecadeLookup(x);
    if (!decade.color.empty())
        work.state.MultiplierColor = std::string(decade.color);
    return decade.factor;
}

void NominalConverter::DigitsToCols(double first, double second, double third,
                                    const NominalInput& input, Work& work)
{
    BandSet& bands = work.bands;
    const auto setDigit = [&bands](int k, double digit) {
        if (const auto color = DigitColor(digit, k == 1))
            bands.slot(k).assign(*color);
    };
    setDigit(1, first);
    setDigit(2, second);
    if (bands.Lines5 || bands.Lines6) {
        setDigit(3, third);
        if (bands.Lines6) {
            work.state.TksColor = std::string(TksToCol(input.tks));
            bands.slot(6).assign(work.state.TksColor);
        }
        bands.slot(4).assign(work.state.MultiplierColor);
        bands.slot(5).assign(work.state.ToleranceColor);
    } else {
        bands.slot(3).assign(work.state.MultiplierColor);
        bands.slot(4).assign(work.state.ToleranceColor);
    }
}

} // namespace NomToPicUnit
