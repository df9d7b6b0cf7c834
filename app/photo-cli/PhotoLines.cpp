// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoLines.h"

#include "ColourCode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace photolines {

// Builds each output line as a string and leaves printing and the line end to the caller.
// candidateLine joins the fields, passing the value through plainDecimal and the tolerance through
// plainTolerance; failureLine keeps the photo as the first field too, so both kinds of line can be
// split alike. Values are handled as digit strings, not floating point, so no rounding enters
// them.
std::string plainDecimal(std::int64_t significand, int exponent)
{
    const bool negative = significand < 0;
    std::string digits = std::to_string(negative ? -significand : significand);
    while (exponent < 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back(); // 470 × 10^-2 is 47 × 10^-1
        ++exponent;
    }
    // Zero leaves early, or a positive exponent would turn it into a row of zeros.
    if (digits == "0")
        return "0";
    std::string text;
    if (exponent >= 0) {
        text = digits + std::string(std::size_t(exponent), '0');
    } else {
        const std::size_t fraction = std::size_t(-exponent);
        // Zeros in front guarantee a digit before the point: 5 × 10^-2 becomes "005", then "0.05".
        if (digits.size() <= fraction)
            digits.insert(0, fraction - digits.size() + 1, '0');
        text = digits.substr(0, digits.size() - fraction) + '.' +
               digits.substr(digits.size() - fraction);
    }
    return negative ? '-' + text : text;
}

std::string plainTolerance(const std::string& tolerance)
{
    std::string text = tolerance;
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string candidateLine(const std::string& photo, const photo::Candidate& candidate)
{
    std::string colours;
    for (int index : candidate.colours) {
        if (!colours.empty())
            colours += ',';
        // Colour numbers count from 1; one outside the table prints as "?" and still holds its
        // place in the list.
        const bool known = index >= 1 && index <= int(colourcode::Colours.size());
        colours += known ? colourcode::Colours[std::size_t(index - 1)].picture : "?";
    }
    // Written by hand: the C library's "%.2f" follows the user's locale, which may want a comma.
    const long hundredths = std::lround(std::clamp(candidate.probability, 0.0, 1.0) * 100);
    // 0.876 gives 88 hundredths and prints "0.88"; %02ld keeps the zero in "0.05".
    char probability[24];
    std::snprintf(probability, sizeof probability, "%ld.%02ld", hundredths / 100, hundredths % 100);
    return photo + '\t' + plainDecimal(candidate.significand, candidate.exponent) + '\t' +
           plainTolerance(candidate.tolerance) + '\t' + colours + '\t' + probability;
}

std::string failureLine(const std::string& photo, const std::string& reason)
{
    return photo + "\t-\t" + reason;
}

} // namespace photolines
