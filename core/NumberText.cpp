// SPDX-License-Identifier: GPL-3.0-or-later
// Reading is a hand-written scan of the accepted shape followed by a locale-free
// conversion of the normalised text; writing starts from the 15-digit scientific
// form that std::to_chars gives and lays it out positionally or in E-notation.
#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace numbertext {

namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view s, std::size_t i)
{
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

std::size_t skipDigits(std::string_view s, std::size_t i, std::string& out)
{
    while (i < s.size() && isDecimalDigit(s[i]))
        out.push_back(s[i++]);
    return i;
}

// Normalises the accepted shape to "[-]digits.digits[e[-]digits]"; false when the text
// does not have that shape.
bool normalise(std::string_view s, std::string& out)
{
    std::size_t i = skipBlanks(s, 0);
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            out.push_back('-');
        ++i;
    }
    std::string whole, fraction;
    i = skipDigits(s, i, whole);
    bool separator = false;
    if (i < s.size() && s[i] == DecimalSeparator) {
        separator = true;
        i = skipDigits(s, i + 1, fraction);
    }
    if (whole.empty() && !separator)
        return false;
    out += (whole.empty() ? "0" : whole) + '.' + (fraction.empty() ? "0" : fraction);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        out.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            out.push_back(s[i++]);
        std::string exponent;
        i = skipDigits(s, i, exponent);
        if (exponent.empty())
            return false;
        out += exponent;
    }
    return skipBlanks(s, i) == s.size();
}

} // namespace

bool tryParseFloat(std::string_view text, double& value)
{
    std::string normal;
    if (!normalise(text, normal))
        return false;
    // The C locale's reader, whatever locale the program runs under: the normalised
    // text always carries a point.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    errno = 0;
    const long double wide = strtold_l(normal.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(wide))
        return false; // beyond the extended range
    value = static_cast<double>(wide);
    return true;
}

double parseFloat(std::string_view text)
{
    double value = 0;
    if (!tryParseFloat(text, value))
        throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

long long parseInteger(std::string_view text)
{
    const auto fail = [&] {
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    };
    std::size_t i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    i = skipDigits(text, i, digits);
    if (digits.empty() || skipBlanks(text, i) != text.size())
        fail();
    long long value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
        fail();
    return negative ? -value : value;
}

std::string formatFloat(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // Whole numbers below 1e15 have at most 15 digits: they are their own rounding.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, std::size_t(res.ptr - buf));
    const bool negative = sci.front() == '-';
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (isDecimalDigit(sci[i]))
            digits.push_back(sci[i]);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent > 14) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += DecimalSeparator + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0" + std::string(1, DecimalSeparator) +
               std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + DecimalSeparator + digits.substr(whole);
        }
    }
    return out;
}

} // namespace numbertext
