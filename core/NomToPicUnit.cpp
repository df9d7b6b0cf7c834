// The look-ups are small constant tables scanned in order; NomToPic follows the
// steps a user sees: read and scale, range check, series look-up, digits, captions,
// layout, multiplier, band colours, pictures, service lines.
#include "NomToPicUnit.h"

#include "ColorTables.h"
#include "ControlColorLines.h"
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

NominalConverter::NominalConverter(BandSet& bands, NominalFrontEnd& frontEnd, SeriesLookup lookup)
    : bands_(bands), ui_(frontEnd), lookup_(lookup ? lookup : &ANumber)
{
}

void NominalConverter::NomToPic()
{
    const double entered = numbertext::parseFloat(ui_.nominalText());
    state_.EnteredNominal = entered;
    const std::string unit = ui_.unitText();
    if (unit == items::KiloOhm.view())
        state_.EnteredNominal *= 1000;
    else if (unit == items::MegaOhm.view())
        state_.EnteredNominal *= 1000000;
    if (!(state_.EnteredNominal >= 1 && state_.EnteredNominal <= 99900000)) {
        ui_.warn(rangeWarning());
        ui_.focusNominal(true);
        return;
    }

    const std::string tolerance = ui_.toleranceText();
    const std::string series(ToleranceToRow(tolerance));
    char* seriesTextPtr = nullptr;
    double seriesNominal = 0;
    lookup_(state_.EnteredNominal, series.c_str(), &seriesTextPtr, &seriesNominal);
    const std::string seriesText = seriesTextPtr ? seriesTextPtr : "";

    std::string digitText = numbertext::formatFloat(seriesNominal);
    if (const auto comma = digitText.find(','); comma != std::string::npos)
        digitText.erase(comma, 1);
    state_.FirstDigit = digitAt(digitText, 0);
    state_.SecondDigit = digitAt(digitText, 1);
    state_.ThirdDigit = digitAt(digitText, 2);
    state_.ToleranceColor = cut(std::string(ToleranceToCol(tolerance)), 12);

    static constexpr auto kSeriesCaption = cp1251::literal("Ближайший номинал в ряду: ");
    ui_.setSeriesCaption(kSeriesCaption.str() + series);
    ui_.setNominalCaption(cut(seriesText, 255) + ' ' + tolerance + " %");
    ui_.setSeriesText(seriesText);
    DefineLinesCount();
    const double factor = MultiplierCol(seriesNominal);
    DigitsToCols(state_.FirstDigit, state_.SecondDigit, state_.ThirdDigit);
    ControlColorLines::ShowColLines(bands_, ui_);
    ui_.setServiceLines(serviceLines(seriesNominal, digitText, factor));
}

std::vector<std::string> NominalConverter::serviceLines(double seriesNominal,
                                                        const std::string& digitText,
                                                        double factor) const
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
    return {kEntered.str() + formatFloat(state_.EnteredNominal),
            kInSeries.str() + formatFloat(seriesNominal),
            kCount.str() + std::to_string(digitText.size()),
            kFirst.str() + formatFloat(state_.FirstDigit),
            kSecond.str() + formatFloat(state_.SecondDigit),
            kThird.str() + formatFloat(state_.ThirdDigit),
            kFactor.str() + formatFloat(factor),
            cut(kTolerance.str() + state_.ToleranceColor, 26),
            digitText};
}

void NominalConverter::DefineLinesCount()
{
    // Three significant figures from 2 % down, so that the bands name the series
    // nominal itself; a TKS band only below 2 %.
    const double tolerance = numbertext::parseFloat(ui_.toleranceText());
    if (tolerance < 2 && ui_.tksText() != items::NoTks.view()) {
        bands_.setLayout(Layout::Six);
        ui_.setBandImageVisible(5, true);
        ui_.setBandImageVisible(6, true);
    } else if (tolerance <= 2) {
        bands_.setLayout(Layout::Five);
        ui_.setBandImageVisible(5, true);
        ui_.setBandImageVisible(6, false);
    } else {
        bands_.setLayout(Layout::Four);
        bands_.slot(5).clear();
        bands_.slot(6).clear();
    }
}

double NominalConverter::MultiplierCol(double value)
{
    const double x = (bands_.Lines5 || bands_.Lines6) ? value / 10 : value;
    const Decade decade = DecadeLookup(x);
    if (!decade.color.empty())
        state_.MultiplierColor = std::string(decade.color);
    return decade.factor;
}

void NominalConverter::DigitsToCols(double first, double second, double third)
{
    const auto setDigit = [this](int k, double digit) {
        if (const auto color = DigitColor(digit, k == 1))
            bands_.slot(k).assign(*color);
    };
    setDigit(1, first);
    setDigit(2, second);
    if (bands_.Lines5 || bands_.Lines6) {
        setDigit(3, third);
        if (bands_.Lines6) {
            state_.TksColor = std::string(TksToCol(ui_.tksText()));
            bands_.slot(6).assign(state_.TksColor);
        }
        bands_.slot(4).assign(state_.MultiplierColor);
        bands_.slot(5).assign(state_.ToleranceColor);
    } else {
        bands_.slot(3).assign(state_.MultiplierColor);
        bands_.slot(4).assign(state_.ToleranceColor);
    }
}

} // namespace NomToPicUnit
