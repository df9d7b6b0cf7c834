// SPDX-License-Identifier: GPL-3.0-or-later
// Limits and codes are worked out on the exact decimal of the reading (integer digits
// and powers of ten); the other end is read by the same roles and asked of the same
// band decoder as the bands shown.
#include "BandReading.h"

#include "ColorTables.h"
#include "ControlColorLines.h"
#include "Cp1251.h"
#include "DecimalText.h"
#include "Pomr.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace BandReading {

namespace {

using bandroles::Reading;
using bandroles::Role;

constexpr auto kDot = cp1251::literal(" · ");

std::array<std::string_view, 6> names(const BandSet& bands)
{
    std::array<std::string_view, 6> out;
    for (int k = 1; k <= 6; ++k)
        out[std::size_t(k - 1)] = bands.slot(k).view();
    return out;
}

// The tolerance "0,25" as 25 hundredths: numerator and decimals.
struct Percent {
    std::uint64_t numerator = 0;
    int decimals = 0;
};
Percent percent(const char* text)
{
    Percent p;
    bool fraction = false;
    for (const char* c = text; *c; ++c) {
        if (*c == ',') {
            fraction = true;
            continue;
        }
        p.numerator = p.numerator * 10 + std::uint64_t(*c - '0');
        p.decimals += fraction ? 1 : 0;
    }
    return p;
}

std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

const char* toleranceLetter(const char* tolerance)
{
    struct Letter {
        std::string_view tolerance;
        const char* letter;
    };
    static constexpr Letter kLetters[] = {{"0,05", "W"}, {"0,1", "B"}, {"0,25", "C"}, {"0,5", "D"},
                                          {"1", "F"},    {"2", "G"},   {"5", "J"},    {"10", "K"}};
    for (const Letter& l : kLetters) {
        if (l.tolerance == tolerance)
            return l.letter;
    }
    return "";
}

double valueOf(const Reading& r)
{
    const std::string text = std::to_string(r.significand) + 'e' + std::to_string(r.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool memberOf(const Reading& r, const char* series, NomToPicUnit::SeriesLookup lookup)
{
    char* text = nullptr;
    double nearest = 0;
    const double value = valueOf(r);
    lookup(value, series, &text, &nearest);
    return nearest == value;
}

// "×0,01", "×1", "×1 000", "×1 000 000 000".
std::string multiplierText(int exponent)
{
    if (exponent < 0)
        return "0," + std::string(std::size_t(-exponent - 1), '0') + "1";
    std::string digits = "1" + std::string(std::size_t(exponent), '0');
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(std::size_t(i), 1, ' ');
    return digits;
}

std::string lowerCase(std::string_view name)
{
    std::string out(name);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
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
    const Percent t = percent(r.tolerance);
    const std::uint64_t whole = 100 * powerOfTen(t.decimals);
    const int exponent = r.exponent - t.decimals - 2;
    const int step = decimaltext::unitStep(r.significand, r.exponent, 3);
    const int shown = exponent - 3 * step;
    static constexpr auto kLimits = cp1251::literal("Пределы: ");
    static constexpr auto kDash = cp1251::literal("–");
    return kLimits.str() + decimaltext::scaled(r.significand * (whole - t.numerator), shown) +
           kDash.str() + decimaltext::scaled(r.significand * (whole + t.numerator), shown) + ' ' +
           colourcode::Units[std::size_t(step)].str();
}

std::string code(const Reading& r)
{
    static constexpr char kLetters[] = {'R', 'K', 'M', 'G'};
    const int step = decimaltext::unitStep(r.significand, r.exponent, 3);
    const std::string number = decimaltext::scaled(r.significand, r.exponent - 3 * step);
    const std::size_t comma = number.find(',');
    std::string whole = number.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "" : number.substr(comma + 1);
    if (whole == "0")
        whole.clear(); // below 1 Ом the code begins with R
    std::string out = whole + kLetters[step] + fraction;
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
        line += (line.empty() ? "" : kDot.str()) + part;
    };
    if (shown.isNominal()) {
        add(limits(shown));
        static constexpr auto kCode = cp1251::literal("Код: ");
        add(kCode.str() + code(shown));
    }
    if (other.isNominal()) {
        const bool likelier = !shown.isNominal() ||
                              (inStandardSeries(other, lookup) && !inStandardSeries(shown, lookup));
        static constexpr auto kOther = cp1251::literal("С другого конца: ");
        static constexpr auto kLikelier = cp1251::literal("Вероятно, с другого конца: ");
        add((likelier ? kLikelier : kOther).str() + BandDecoding::Decode(otherEnd, decoder).str());
    }
    return line;
}

std::string bandHint(const BandSet& bands, int k)
{
    const int index = ControlColorLines::FindColIndex(bands.slot(k).view());
    if (index == 0)
        return {};
    const colourcode::Colour& c = colourcode::Colours[std::size_t(index - 1)];
    const std::string start =
        "Полоса " + std::to_string(k) + ": " + cp1251::decode(c.name.view()) + " — ";
    const bandroles::Roles layout = bandroles::rolesOf(bandCount(bands));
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
    for (int k = 1; k <= bandCount(bands); ++k)
        text += (k > 1 ? ", " : "") + lowerCase(bands.slot(k).view());
    if (!info.empty())
        text += "; " + std::string(info);
    return text;
}

} // namespace BandReading
