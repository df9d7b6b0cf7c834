// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal text of an integer significand times a power of ten, with the
// decimal comma and no trailing zeros: (464, -2) gives "4,64", (47, 2) gives "4700";
// and a nominal in ohms written with its unit word. Both libraries write their
// nominals this way, so no binary rounding reaches a user.
#pragma once

#include "ColourCode.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace decimaltext {

inline std::string scaled(std::uint64_t significand, int exponent)
{
    std::string digits = std::to_string(significand);
    if (exponent >= 0)
        return significand == 0 ? "0" : digits + std::string(exponent, '0');
    const std::size_t fraction = static_cast<std::size_t>(-exponent);
    if (digits.size() <= fraction)
        digits.insert(0, fraction - digits.size() + 1, '0');
    std::string whole = digits.substr(0, digits.size() - fraction);
    std::string part = digits.substr(digits.size() - fraction);
    while (!part.empty() && part.back() == '0')
        part.pop_back();
    return part.empty() ? whole : whole + ',' + part;
}

// Number of decimal digits of a significand above zero.
inline int digitCount(std::uint64_t significand)
{
    int n = 1;
    while (significand >= 10) {
        significand /= 10;
        ++n;
    }
    return n;
}

// The step of ColourCode's Units (0 Ом .. 3 ГОм, at most `largest`) in which
// significand × 10^exponent ohms has a whole part from 1 where it can; below 1 Ом, 0.
inline int unitStep(std::uint64_t significand, int exponent, int largest)
{
    return std::clamp((digitCount(significand) - 1 + exponent) / 3, 0, largest);
}

// "<value> <unit>" (Windows-1251) of significand × 10^exponent ohms in that unit.
// (4640, 0, 3) gives "4,64 кОм".
inline std::string withUnit(std::uint64_t significand, int exponent, int largest)
{
    const int step = unitStep(significand, exponent, largest);
    return scaled(significand, exponent - 3 * step) + ' ' +
           colourcode::Units[std::size_t(step)].str();
}

} // namespace decimaltext
