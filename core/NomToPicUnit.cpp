// SPDX-License-Identifier: GPL-3.0-or-later
// The look-ups are small constant tables scanned in order; NomToPic follows the
// steps a user sees: read and scale, range check, series look-up, digits, captions,
// layout, multiplier, band colours, service lines; the window shows what comes back.
#include "NomToPicUnit.h"

#include "ColorTables.h"
#include "Decimal.h"
#include "NumberText.h"
#include "Pomr.h"
#include "Utf8Text.h"

#include <array>
#include <cmath>
#include <utility>

namespace NomToPicUnit {

namespace {

using colourcode::Colour;
using colourcode::Colours;

using colourcode::toleranceColour;

// The decade of each multiplier colour, made from the colour table at compile time: a
// multiplier of 10^e stands after two digits 10..99, so x runs from 10^(e+1) up to, not
// including, 10^(e+2); the factor is the multiplier's reciprocal.
struct DecadeEdges {
    double from;
    double below;
    double factor;
};
template <std::size_t... I> constexpr auto decadeEdges(std::index_sequence<I...>)
{
    return std::array<DecadeEdges, sizeof...(I)>{
        {{decimal::tenTo(Colours[I].exponent + 1), decimal::tenTo(Colours[I].exponent + 2),
          decimal::tenTo(-Colours[I].exponent)}...}};
}
constexpr auto kDecades = decadeEdges(std::make_index_sequence<Colours.size()>());

constexpr auto kError = "Error!";
constexpr auto kErrorTks = "ErrorTKS!";

std::string cut(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

// The UTF-8 name of a colour named in Windows-1251; a text that names no colour
// ("Error!") is ASCII and stays as it is.
std::string_view labelOf(std::string_view name)
{
    for (const Colour& c : Colours) {
        if (c.name.view() == name)
            return c.label;
    }
    return name;
}

// The figures of the series nominal: the text of service line 9, whose first three
// give the digits of the bands.
std::vector<std::string> serviceLines(const ConversionState& state,
                                      const decimal::Decimal& seriesNominal, double factor)
{
    using numbertext::formatFloat;
    const std::string figures = seriesNominal.figures();
    const auto line = [](std::string_view prefix, const std::string& value) {
        std::string out;
        out.reserve(prefix.size() + value.size());
        return out.append(prefix).append(value);
    };
    std::vector<std::string> lines;
    lines.reserve(9);
    lines.push_back(line("Введённый ном.= ", formatFloat(state.EnteredNominal)));
    lines.push_back(line("Ном. в ряду= ", seriesNominal.text()));
    lines.push_back(line("Общее кол-во= ", std::to_string(figures.size())));
    lines.push_back(line("Первое число= ", formatFloat(state.FirstDigit)));
    lines.push_back(line("Второе число= ", formatFloat(state.SecondDigit)));
    lines.push_back(line("Третье число= ", formatFloat(state.ThirdDigit)));
    lines.push_back(line("Множитель= ", formatFloat(factor)));
    const std::string tolerance =
        line("Цвет допуска= ", std::string(labelOf(state.ToleranceColor)));
    lines.push_back(std::string(utf8text::firstCharacters(tolerance, 26)));
    lines.push_back(figures);
    return lines;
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

Decade DecadeLookup(double x)
{
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        if (x >= kDecades[i].from && x < kDecades[i].below)
            return {Colours[i].name.view(), kDecades[i].factor};
    }
    return {};
}

std::string emptyNominalWarning()
{
    return "Введите номинал !";
}

std::string rangeWarning()
{
    return "Недопустимый предел номинала !\n1 Ом < Номинал < 100 мОм";
}

bool TksAllowed(std::string_view tolerance)
{
    const Colour* c = toleranceColour(tolerance);
    return c && c->tksMayFollow;
}

NominalConverter::NominalConverter(SeriesLookup lookup) : lookup_(lookup ? lookup : &ANumber) {}

NominalResult NominalConverter::NomToPic(const NominalInput& input, const BandSet& current)
{
    NominalResult result;
    result.bands = current;
    Work work{result.bands, state_};
    try {
        convert(input, work, result);
    } catch (const numbertext::ConversionError& error) {
        NominalResult failed;
        failed.outcome = NominalResult::Outcome::NoNumber;
        failed.message = cp1251::decode(error.what());
        failed.bands = current;
        return failed;
    }
    if (result.outcome == NominalResult::Outcome::OutOfRange)
        state_.EnteredNominal = work.state.EnteredNominal; // the refused value stays there
    if (result.outcome == NominalResult::Outcome::Converted)
        state_ = work.state;
    return result;
}

void NominalConverter::convert(const NominalInput& input, Work& work, NominalResult& result) const
{
    ConversionState& state = work.state;
    // Read as the program holds its texts, in Windows-1251: a character that the code
    // page lacks shows as '?' in the error message.
    state.EnteredNominal = numbertext::parseFloat(cp1251::encode(input.nominal));
    if (input.unit == items::KiloOhm)
        state.EnteredNominal *= 1000;
    else if (input.unit == items::MegaOhm)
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
    const std::string seriesText = seriesTextPtr ? seriesTextPtr : ""; // Windows-1251

    const decimal::Decimal nominal = decimal::Decimal::ofDouble(seriesNominal);
    state.FirstDigit = nominal.figure(0);
    state.SecondDigit = nominal.figure(1);
    state.ThirdDigit = nominal.figure(2);
    state.ToleranceColor = cut(std::string(ToleranceToCol(input.tolerance)), 12);

    result.seriesCaption = "Ближайший номинал в ряду: " + series;
    result.seriesText = cp1251::decode(seriesText);
    result.nominalCaption =
        (seriesText.size() > 255 ? cp1251::decode(cut(seriesText, 255)) : result.seriesText) + ' ' +
        input.tolerance + " %";
    result.outerBands = DefineLinesCount(input, work);
    const double factor = MultiplierCol(seriesNominal, work);
    DigitsToCols(state.FirstDigit, state.SecondDigit, state.ThirdDigit, input, work);
    result.serviceLines = serviceLines(state, nominal, factor);
}

// The tolerance's row of the colour table decides: a TKS band where one may follow and
// one is chosen, three figures where its series shows three. A text that is no tolerance
// of the table gives four bands, or the conversion error when it is no number at all.
std::optional<OuterBands> NominalConverter::DefineLinesCount(const NominalInput& input, Work& work)
{
    const Colour* tolerance = toleranceColour(input.tolerance);
    if (!tolerance)
        numbertext::parseFloat(input.tolerance); // throws for no number
    if (tolerance && tolerance->tksMayFollow && input.tks != items::NoTks) {
        work.bands.setLayout(Layout::Six);
        return OuterBands{true, true};
    }
    if (tolerance && tolerance->figures == 3) {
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
            work.state.TksColor = std::string(TksToCol(cp1251::encode(input.tks)));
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
