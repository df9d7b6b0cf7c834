// SPDX-License-Identifier: GPL-3.0-or-later
// Limits and codes are worked out on the exact decimal of the reading; the other end is
// read by the same roles and asked of the same band decoder as the bands shown. The
// band slots are Windows-1251; every text made here is UTF-8.
#include "BandReading.h"

#include "ColorTables.h"
#include "ControlColorLines.h"
#include "Cp1251.h"
#include "Decimal.h"
#include "Pomr.h"

#include <array>
#include <optional>

namespace BandReading {

namespace {

using bandroles::Reading;
using bandroles::Role;
using decimal::Decimal;

// Turns a set of colour bands into help texts. The slots' names and the roles of the layout give a
// Reading, from which limits and code make their texts; infoLine does this for the bands as shown,
// then reverses them and reads them again for the other end. bandHint explains a single band from
// the colour table, and resultText joins caption, colour names and info line. Nothing is kept
// between calls.
constexpr std::string_view kDot = " · ";

// The views point into the slots of bands, so they hold only while that set lives unchanged.
std::array<std::string_view, 6> names(const BandSet& bands)
{
    std::array<std::string_view, 6> out;
    for (int k = 1; k <= 6; ++k)
        out[std::size_t(k - 1)] = bands.slot(k).view();
    return out;
}

// The letter of a tolerance in the letter and digit code, from the colour table.
std::string toleranceLetter(const char* tolerance)
{
    const colourcode::Colour* c = tolerance ? colourcode::toleranceColour(tolerance) : nullptr;
    return c ? std::string(1, c->letter) : std::string();
}

// Asks the lookup for the nearest nominal of the series; the value is a member when that equals it
// exactly. The text the lookup returns is not used.
bool memberOf(const Reading& r, const char* series, NomToPicUnit::SeriesLookup lookup)
{
    char* text = nullptr;
    double nearest = 0;
    const double value = r.value.toDouble();
    lookup(value, series, &text, &nearest);
    return nearest == value;
}

// "0,01", "1", "1 000", "1 000 000 000": the multiplier, thousands apart.
std::string multiplierText(int exponent)
{
    std::string digits = Decimal{1, exponent}.positional();
    if (exponent > 0) {
        // Working from the right keeps the positions still to come valid: "1000000" has 7 digits,
        // so spaces go in at 4 and then at 1, giving "1 000 000".
        for (int i = int(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(std::size_t(i), 1, ' ');
    }
    return digits;
}

// A colour name of a slot in lower case (Windows-1251).
std::string lowerCase(std::string_view name)
{
    std::string out(name);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // Windows-1251 keeps the capitals А to Я exactly 0x20 below their small letters; Ё lies
        // outside that run and needs its own case. The byte is compared unsigned because char may
        // be signed.
        if (b >= 0xC0 && b <= 0xDF)
            c = static_cast<char>(b + 0x20);
        else if (b == 0xA8) // Ё
            c = static_cast<char>(0xB8);
    }
    return out;
}

} // namespace

int bandCount(const BandSet& bands)
{
    // Lines6 wins over Lines5, and with neither set the layout counts as four bands.
    return bands.Lines6 ? 6 : bands.Lines5 ? 5 : 4;
}

bool complete(const BandSet& bands)
{
    for (int k = 1; k <= bandCount(bands); ++k) {
        if (ControlColorLines::FindColIndex(bands.slot(k).view()) == 0)
            return false;
    }
    return true;
}

BandSet reversed(const BandSet& bands)
{
    // A copy, because slots are written while their opposites are still to be read. With four
    // bands, slot 1 takes 4, 2 takes 3 and so on, and slots 5 and 6 are cleared.
    BandSet other = bands;
    const int n = bandCount(bands);
    for (int k = 1; k <= 6; ++k) {
        if (k <= n)
            other.slot(k) = bands.slot(n + 1 - k);
        else
            other.slot(k).clear();
    }
    return other;
}

Reading read(const BandSet& bands)
{
    return bandroles::read(names(bands), bandroles::rolesOf(bandCount(bands)));
}

std::string limits(const Reading& r)
{
    const std::optional<Decimal> tolerance = Decimal::read(r.tolerance ? r.tolerance : "");
    // Shifting by -2 divides by 100 for the per cent: 4700 at 5 gives 23500, then 235, so the
    // limits are 4465 and 4935.
    const Decimal share = (r.value * tolerance.value_or(Decimal{})).shifted(-2);
    const int step = r.value.unitStep(3);
    // Both ends use the step of the nominal itself, so they share its one unit even if a limit
    // crosses into another.
    const auto shown = [step](const Decimal& d) { return d.shifted(-3 * step).positional(); };
    return "Пределы: " + shown(r.value - share) + "–" + shown(r.value + share) + ' ' +
           cp1251::decode(colourcode::Units[std::size_t(step)].view());
}

std::string code(const Reading& r)
{
    // Indexed by the step, one letter per factor of 1000. The letter stands where the comma was:
    // 4640 at step 1 is "4,64" and becomes "4K64", while "0,47" at step 0 becomes "R47".
    static constexpr char kLetters[] = {'R', 'K', 'M', 'G'};
    const int step = r.value.unitStep(3);
    const std::string number = r.value.shifted(-3 * step).positional();
    const std::size_t comma = number.find(',');
    std::string whole = number.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "" : number.substr(comma + 1);
    if (whole == "0")
        whole.clear(); // below 1 Ом the code begins with R
    std::string out = whole + kLetters[step] + fraction;
    // A lone digit gets a closing zero, so "1K" becomes "1K0"; "220R" stays as it is.
    if (fraction.empty() && whole.size() == 1)
        out += '0';
    return out + toleranceLetter(r.tolerance);
}

bool inStandardSeries(const Reading& r, NomToPicUnit::SeriesLookup lookup)
{
    if (!lookup)
        lookup = &ANumber;
    return memberOf(r, "E24", lookup) || memberOf(r, "E192", lookup);
}

std::string infoLine(const BandSet& bands, BandDecoding::Decoder decoder,
                     NomToPicUnit::SeriesLookup lookup)
{
    if (!complete(bands))
        return {};
    const Reading shown = read(bands);
    const BandSet otherEnd = reversed(bands);
    const Reading other = read(otherEnd);
    std::string line;
    const auto add = [&line](const std::string& part) {
        line += (line.empty() ? "" : std::string(kDot)) + part;
    };
    if (shown.isNominal()) {
        add(limits(shown));
        add("Код: " + code(shown));
    }
    if (other.isNominal()) {
        // The other end is called likelier when the shown bands give no nominal, or when only the
        // other end's value belongs to a standard series. If both belong, the neutral wording is
        // used.
        const bool likelier = !shown.isNominal() ||
                              (inStandardSeries(other, lookup) && !inStandardSeries(shown, lookup));
        add((likelier ? "Вероятно, с другого конца: " : "С другого конца: ") +
            cp1251::decode(BandDecoding::Decode(otherEnd, decoder).view()));
    }
    return line;
}

std::string bandHint(const BandSet& bands, int k)
{
    const int index = ControlColorLines::FindColIndex(bands.slot(k).view());
    if (index == 0)
        return {};
    const colourcode::Colour& c = colourcode::Colours[std::size_t(index - 1)];
    const std::string start = "Полоса " + std::to_string(k) + ": " + std::string(c.label) + " — ";
    const bandroles::Roles layout = bandroles::rolesOf(bandCount(bands));
    // The count is tested first, so roles is not read past the layout. A coloured slot beyond it
    // gets the same answer as a colour its role does not allow.
    if (std::size_t(k) > layout.count || !bandroles::allowed(c, layout.roles[k - 1]))
        return start + "недопустимый цвет";
    switch (layout.roles[k - 1]) {
    case Role::FirstDigit:
    case Role::Digit:
        return start + "цифра " + std::to_string(c.digit);
    case Role::Multiplier:
        return start + "множитель ×" + multiplierText(c.exponent);
    case Role::Tolerance:
        return start + "допуск ±" + c.tolerance + '%';
    case Role::Tks:
        return start + "ТКС " + std::to_string(c.tks) + " ppm/K";
    }
    return start;
}

std::string resultText(std::string_view caption, const BandSet& bands, std::string_view info)
{
    std::string text = std::string(caption) + ": ";
    // Only the layout's bands are listed; one without a colour still takes its place between the
    // commas.
    for (int k = 1; k <= bandCount(bands); ++k)
        text += (k > 1 ? ", " : "") + cp1251::decode(lowerCase(bands.slot(k).view()));
    if (!info.empty())
        text += "; " + std::string(info);
    return text;
}

} // namespace BandReading
