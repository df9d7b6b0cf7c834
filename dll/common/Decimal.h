// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal: an integer significand times a power of ten. Both libraries, the
// band roles and the engine count in it, so no binary rounding decides a nominal, a
// limit or a code. It is read from the number text (decimal comma), taken from a double
// as the fifteen significant figures that the number text writes of it, and written
// three ways: by the number-text rules, exactly in positional form (the libraries'
// answers), and with the unit word of a nominal; it gives its figures and its double.
// This is the program's one table of powers of ten.
#pragma once

#include "ColourCode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace decimal {

// 10^0 .. 10^18, exact in 64 bits.
inline constexpr std::uint64_t kPowers[19] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000,
                                              10000000000000000,
                                              100000000000000000,
                                              1000000000000000000};

constexpr std::uint64_t powerOfTen(int n)
{
    return kPowers[n];
}

// 10^n as the double nearest to it, for -18 <= n <= 18: one rounding of exact operands.
constexpr double tenTo(int n)
{
    return n >= 0 ? double(kPowers[n]) : 1.0 / double(kPowers[-n]);
}

// The parts of a number text: blanks, an optional sign, digits, optionally the comma and
// more digits (a digit or the comma must be there), optionally "E"/"e", a sign and
// digits, blanks.
struct NumberParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool separator = false;
    std::string_view exponent; // with its sign, if any; empty without an exponent
};

inline constexpr char DecimalSeparator = ',';

constexpr std::optional<NumberParts> scan(std::string_view s)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto blanks = [&s](std::size_t i) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        return i;
    };
    const auto digits = [&](std::size_t& i) {
        const std::size_t from = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return s.substr(from, i - from);
    };
    NumberParts p;
    std::size_t i = blanks(0);
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        p.negative = s[i++] == '-';
    p.whole = digits(i);
    if (i < s.size() && s[i] == DecimalSeparator) {
        p.separator = true;
        ++i;
        p.fraction = digits(i);
    }
    if (p.whole.empty() && !p.separator)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        const std::size_t from = ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits(i).empty())
            return std::nullopt;
        p.exponent = s.substr(from, i - from);
    }
    if (blanks(i) != s.size())
        return std::nullopt;
    return p;
}

struct Decimal {
    std::int64_t significand = 0;
    int exponent = 0; // the value is significand × 10^exponent

    // The number text read exactly; nothing for no number or more than 18 figures.
    // (At compile time too: the tolerance list is ordered by it.)
    static constexpr std::optional<Decimal> read(std::string_view text)
    {
        const std::optional<NumberParts> p = scan(text);
        if (!p || p->exponent.size() > 5)
            return std::nullopt;
        Decimal d;
        int figures = 0;
        for (const std::string_view part : {p->whole, p->fraction}) {
            for (const char c : part) {
                if (figures > 0 || c != '0')
                    ++figures;
                if (figures > 18)
                    return std::nullopt;
                d.significand = d.significand * 10 + (c - '0');
            }
        }
        int power = 0;
        for (const char c : p->exponent) {
            if (c >= '0' && c <= '9')
                power = power * 10 + (c - '0');
        }
        const bool negativePower = !p->exponent.empty() && p->exponent.front() == '-';
        d.exponent = -int(p->fraction.size()) + (negativePower ? -power : power);
        if (p->negative)
            d.significand = -d.significand;
        return d.normalised();
    }

    // The fifteen significant figures in which the number text writes a finite double.
    static Decimal ofDouble(double v)
    {
        // Whole numbers below 10^15 have at most 15 figures: they are their own rounding.
        if (std::fabs(v) < 1e15 && v == std::trunc(v))
            return Decimal{std::int64_t(v), 0}.normalised();
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        const std::string_view sci(buf, std::size_t(res.ptr - buf));
        const std::size_t e = sci.find('e');
        Decimal d;
        for (const char c : sci.substr(0, e)) {
            if (c >= '0' && c <= '9')
                d.significand = d.significand * 10 + (c - '0');
        }
        if (sci.front() == '-')
            d.significand = -d.significand;
        const bool negativePower = sci[e + 1] == '-';
        int power = 0;
        std::from_chars(sci.data() + e + 2, sci.data() + sci.size(), power); // after the sign
        d.exponent = (negativePower ? -power : power) - 14;
        return d.normalised();
    }

    // Trailing zeros of the significand moved into the exponent.
    constexpr Decimal normalised() const
    {
        Decimal d = *this;
        if (d.significand == 0)
            return {0, 0};
        while (d.significand % 10 == 0) {
            d.significand /= 10;
            ++d.exponent;
        }
        return d;
    }

    // The same value with the exponent lowered to `to`; false where the significand would
    // not fit.
    bool scaledTo(int to, std::int64_t& out) const
    {
        const int shift = exponent - to;
        if (shift < 0 || shift > 18)
            return false;
        return !__builtin_mul_overflow(significand, std::int64_t(powerOfTen(shift)), &out);
    }

    // Times ten to the n.
    Decimal shifted(int n) const { return {significand, exponent + n}; }

    friend Decimal operator*(const Decimal& a, const Decimal& b)
    {
        return {a.significand * b.significand, a.exponent + b.exponent};
    }
    friend Decimal operator+(const Decimal& a, const Decimal& b)
    {
        const int to = std::min(a.exponent, b.exponent);
        std::int64_t x = 0, y = 0;
        a.scaledTo(to, x);
        b.scaledTo(to, y);
        return {x + y, to};
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b)
    {
        return a + Decimal{-b.significand, b.exponent};
    }

    // The double nearest to it; false beyond the range of a double.
    bool toDouble(double& out) const
    {
        const std::uint64_t m = magnitude(significand);
        if (m < (std::uint64_t(1) << 53) && exponent >= -18 && exponent <= 18) {
            // One rounding of exact operands: the nearest double, as reading the text gives.
            out = exponent >= 0 ? double(m) * double(powerOfTen(exponent))
                                : double(m) / double(powerOfTen(-exponent));
            if (significand < 0)
                out = -out;
            return true;
        }
        const std::string text = std::to_string(significand) + 'e' + std::to_string(exponent);
        const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
        return res.ec == std::errc();
    }
    double toDouble() const
    {
        double out = 0;
        toDouble(out);
        return out;
    }

    static std::uint64_t magnitude(std::int64_t s)
    {
        return s < 0 ? std::uint64_t(0) - std::uint64_t(s) : std::uint64_t(s);
    }

    // Figures of the significand (of its magnitude); 1 for zero.
    int digitCount() const
    {
        std::uint64_t m = magnitude(significand);
        int n = 1;
        while (m >= 10) {
            m /= 10;
            ++n;
        }
        return n;
    }

    // Exact, in positional form with the decimal comma and no trailing zeros:
    // (464, -2) gives "4,64", (47, 2) gives "4700".
    std::string positional() const
    {
        const Decimal d = normalised();
        if (d.significand == 0)
            return "0";
        char digits[20];
        const int count = int(
            std::to_chars(digits, digits + sizeof digits, magnitude(d.significand)).ptr - digits);
        std::string out;
        out.reserve(std::size_t(count + std::abs(d.exponent) + 3));
        if (d.significand < 0)
            out += '-';
        if (d.exponent >= 0) {
            out.append(digits, std::size_t(count));
            out.append(std::size_t(d.exponent), '0');
            return out;
        }
        const int fraction = -d.exponent;
        if (count <= fraction) {
            out += '0';
            out += DecimalSeparator;
            out.append(std::size_t(fraction - count), '0');
            out.append(digits, std::size_t(count));
        } else {
            out.append(digits, std::size_t(count - fraction));
            out += DecimalSeparator;
            out.append(digits + count - fraction, std::size_t(fraction));
        }
        return out;
    }

    // The figures of the positional form, without sign and comma ("4,64" gives "464",
    // "0,47" gives "047", "4700" gives "4700"); figure(i) is the i-th of them, 0 beyond.
    std::string figures() const
    {
        std::string out = Decimal{std::llabs(significand), exponent}.positional();
        out.erase(std::remove(out.begin(), out.end(), DecimalSeparator), out.end());
        return out;
    }
    int figure(std::size_t i) const
    {
        const std::uint64_t m = magnitude(significand);
        const int count = digitCount();
        // Zeros before the significand's figures: "0,047" has two.
        const int leading = exponent < 0 && -exponent >= count ? -exponent - count + 1 : 0;
        const int j = int(i) - leading;
        if (int(i) < leading || j >= count)
            return 0;
        return int(m / powerOfTen(count - 1 - j) % 10);
    }

    // The number-text form (fifteen figures at most are expected): positional for
    // magnitudes from 0,0001 with at most 15 whole figures, else "9,5367431640625E-7".
    std::string text() const
    {
        const Decimal d = normalised();
        const int lead = d.exponent + d.digitCount() - 1; // the power of the first figure
        if (d.significand == 0 || (lead >= -4 && lead <= 14))
            return d.positional();
        char digits[20];
        const int count = int(
            std::to_chars(digits, digits + sizeof digits, magnitude(d.significand)).ptr - digits);
        std::string out = d.significand < 0 ? "-" : "";
        out += digits[0];
        if (count > 1) {
            out += DecimalSeparator;
            out.append(digits + 1, std::size_t(count - 1));
        }
        return out + 'E' + std::to_string(lead);
    }

    // The step of colourcode::Units (0 Ом .. 3 ГОм, at most `largest`) in which the value,
    // in ohms, has a whole part from 1 where it can; below 1 Ом, 0.
    int unitStep(int largest) const
    {
        return std::clamp((digitCount() - 1 + exponent) / 3, 0, largest);
    }

    // "<value> <unit>" (Windows-1251) of the value in ohms: (4640, 0) gives "4,64 кОм".
    std::string withUnit(int largest) const
    {
        const int step = unitStep(largest);
        std::string out = shifted(-3 * step).positional();
        out += ' ';
        out += colourcode::Units[std::size_t(step)].view();
        return out;
    }
};

} // namespace decimal
