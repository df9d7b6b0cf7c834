// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-nominal search behind ANumber. The entered value is first read back
// as the 15-significant-digit decimal that a person typed, and from there everything
// is integer arithmetic on significands and powers of ten: no binary rounding decides
// which of two neighbours is nearer, and an exact tie goes to the higher one.
#include "Pomr.h"

#include "DecimalText.h"
#include "ESeries.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// v = digits * 10^(decade - 14), digits having exactly 15 decimal digits.
struct Decimal15 {
    std::int64_t digits;
    int decade;
};

Decimal15 toDecimal15(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::int64_t digits = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits = digits * 10 + (*p - '0');
    }
    const int decade = std::atoi(std::string(p + 1, static_cast<const char*>(res.ptr)).c_str());
    return {digits, decade};
}

// A candidate nominal: significand times 10^exponent.
struct Nominal {
    std::int64_t significand = 0;
    int exponent = 0;
};

bool toDouble(const Nominal& n, double& out)
{
    const std::string text = std::to_string(n.significand) + 'e' + std::to_string(n.exponent);
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && std::isfinite(out) && out > 0;
}

constexpr std::int64_t kPowersOfTen[] = {1,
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
                                         1000000000000000};

// The nearest series member to v; ties go to the higher. Candidates come from the
// decade below v's, v's own and the one above, which covers the decade edges.
Nominal nearest(const Decimal15& v, const eseries::Series& series)
{
    const int unit = v.decade - 14; // everything below counts in units of 10^unit
    Nominal lower, upper;
    std::int64_t lowerUnits = -1, upperUnits = -1;
    for (int decade = v.decade - 1; decade <= v.decade + 1; ++decade) {
        const int exponent = decade + series.scale;
        for (int i = 0; i < series.count; ++i) {
            const std::int64_t units = series.significands[i] * kPowersOfTen[exponent - unit];
            if (units <= v.digits && units > lowerUnits) {
                lowerUnits = units;
                lower = {series.significands[i], exponent};
            }
            if (units >= v.digits && (upperUnits < 0 || units < upperUnits)) {
                upperUnits = units;
                upper = {series.significands[i], exponent};
            }
        }
    }
    const bool upperNearer = upperUnits - v.digits <= v.digits - lowerUnits;
    double probe;
    if (upperNearer && toDouble(upper, probe))
        return upper;
    return lower;
}

// The series text names at most megaohms.
std::string seriesText(const Nominal& n)
{
    return decimaltext::withUnit(std::uint64_t(n.significand), n.exponent, 2);
}

std::string& textBuffer()
{
    static std::string buffer;
    return buffer;
}

} // namespace

extern "C" void ANumber(double nominal, const char* series, char** seriesTextOut,
                        double* seriesNominal)
{
    std::string& text = textBuffer();
    double value = 0;
    text.clear();
    if (std::isfinite(nominal) && nominal > 0) {
        const Nominal n =
            nearest(toDecimal15(nominal), eseries::seriesNamed(series ? series : "E48"));
        if (toDouble(n, value))
            text = seriesText(n);
        else
            value = 0;
    }
    if (seriesNominal)
        *seriesNominal = value;
    if (seriesTextOut)
        *seriesTextOut = text.data();
}
