// SPDX-License-Identifier: GPL-3.0-or-later
// Reading scans the accepted shape (the exact decimal's scanner) and converts the
// normalised text free of any locale; writing is the exact decimal's number text of
// the fifteen figures of the value.
#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace numbertext {

namespace {

// The accepted shape normalised to "[-]digits.digits[e[-]digits]"; false for no number.
bool normalise(std::string_view s, std::string& out)
{
    const std::optional<decimal::NumberParts> p = decimal::scan(s);
    if (!p)
        return false;
    out.clear();
    out.reserve(p->whole.size() + p->fraction.size() + p->exponent.size() + 5);
    if (p->negative)
        out += '-';
    out.append(p->whole.empty() ? std::string_view("0") : p->whole);
    out += '.';
    out.append(p->fraction.empty() ? std::string_view("0") : p->fraction);
    if (!p->exponent.empty())
        out.append(1, 'e').append(p->exponent);
    return true;
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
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
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t from = i;
    while (i < text.size() && isDecimalDigit(text[i]))
        ++i;
    const std::string_view digits = text.substr(from, i - from);
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (digits.empty() || i != text.size())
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
    return decimal::Decimal::ofDouble(value).text();
}

} // namespace numbertext
