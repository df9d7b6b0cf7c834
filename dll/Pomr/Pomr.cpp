// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-nominal search behind ANumber. The entered value is first read back
// as the 15-significant-digit decimal that a person typed, and from there everything
// is exact decimal arithmetic: no binary rounding decides
// which of two neighbours is nearer, and an exact tie goes to the higher one.
#include "Pomr.h"

#include "Decimal.h"
#include "ESeries.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using decimal::Decimal;

// The nearest series member to v (held with exactly 15 figures); ties go to the higher.
// Candidates come from the decade below v's, v's own and the one above, which covers
// the decade edges, in rising order; all are counted in v's last figure. The first one
// not below v is the upper neighbour, the one before it the lower.
Decimal nearest(const Decimal& v, const eseries::Series& series)
{
    const int decade = v.exponent + 14;
    Decimal lower, upper;
    std::int64_t lowerUnits = -1, upperUnits = -1;
    for (int d = decade - 1; d <= decade + 1 && upperUnits < 0; ++d) {
        std::int64_t scale = 0; // one unit of the candidates' significands, in v's units
        Decimal{1, d + series.scale}.scaledTo(v.exponent, scale);
        for (int i = 0; i < series.count; ++i) {
            const Decimal candidate{series.significands[i], d + series.scale};
            const std::int64_t units = candidate.significand * scale;
            if (units <= v.significand) {
                lowerUnits = units;
                lower = candidate;
            }
            if (units >= v.significand) {
                upperUnits = units;
                upper = candidate;
                break;
            }
        }
    }
    const bool upperNearer = upperUnits - v.significand <= v.significand - lowerUnits;
    double probe = 0;
    if (upperNearer && upper.toDouble(probe) && std::isfinite(probe) && probe > 0)
        return upper;
    return lower;
}

// v as the 15-figure decimal that a person typed: its significand has all 15 figures.
Decimal fifteenFigures(double v)
{
    const Decimal d = Decimal::ofDouble(v);
    const int missing = 15 - d.digitCount();
    return {d.significand * std::int64_t(decimal::powerOfTen(missing)), d.exponent - missing};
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
        const Decimal n =
            nearest(fifteenFigures(nominal), eseries::seriesNamed(series ? series : "E48"));
        if (n.toDouble(value) && std::isfinite(value) && value > 0)
            text = n.withUnit(2); // the series text names at most megaohms
        else
            value = 0;
    }
    if (seriesNominal)
        *seriesNominal = value;
    if (seriesTextOut)
        *seriesTextOut = text.data();
}
