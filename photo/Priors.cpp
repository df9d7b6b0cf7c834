// SPDX-License-Identifier: GPL-3.0-or-later
#include "Priors.h"

#include "ColourCode.h"
#include "ESeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace photo::detail {

namespace {

// Log weights of what is usual on a resistor, set by hand from how parts are made.
constexpr double OffSeries = -3.5; // a value outside the series its layout implies
constexpr double GapWeight = 1.2;  // per unit of log ratio of the two end gaps
constexpr double EndWeight = 0.6;  // per unit of log ratio of the two end distances

double toleranceWeight(int layout, int colour)
{
    if (layout == 4) {
        switch (colour) {
        case Gold:
            return 0;
        case Silver:
            return -1.5;
        case Brown:
            return -2.5;
        case Red:
            return -3;
        default:
            return -4;
        }
    }
    switch (colour) {
    case Brown:
        return 0;
    case Red:
        return -0.7;
    case Gold:
        return -1.5;
    case Silver:
        return -2.5;
    default:
        return -2;
    }
}

// How usual a value of this size is: the decade of its first figure (0: 1 to 9.9 ohms).
// Leaded parts are made from a tenth of an ohm to some tens of megaohms; a few reach a
// gigaohm, none beyond. A grey or white multiplier is a silver one read wrong, far more
// often than a part that size.
double magnitudeWeight(int decade)
{
    if (decade < -1)
        return -4;
    if (decade == -1)
        return -2;
    if (decade == 0)
        return -1;
    if (decade <= 7)
        return 0;
    if (decade == 8)
        return -2;
    if (decade == 9)
        return -5;
    return -7;
}

template <std::size_t N> bool contains(const std::array<std::uint16_t, N>& series, int v)
{
    return std::find(series.begin(), series.end(), std::uint16_t(v)) != series.end();
}

double seriesWeight(const std::vector<int>& digits)
{
    int significand = 0;
    for (int d : digits)
        significand = significand * 10 + d;
    if (digits.size() == 2)
        return contains(eseries::kE24, significand) ? 0 : OffSeries;
    if (contains(eseries::kE192, significand) ||
        (significand % 10 == 0 && contains(eseries::kE24, significand / 10)))
        return 0;
    return OffSeries;
}

} // namespace

std::vector<bandroles::Role> rolesOf(int layout)
{
    using bandroles::Role;
    if (layout == 3)
        return {Role::FirstDigit, Role::Digit, Role::Multiplier};
    const bandroles::Roles r = bandroles::rolesOf(layout);
    return {r.roles, r.roles + r.count};
}

// Evidence that the set reads from its first band: the tolerance band stands off by a
// wider gap, and on parts of up to four bands the first band sits nearer its end of the
// body. Five- and six-band parts often carry their tolerance band on the end cap, so there
// the ends tell nothing.
double orientationWeight(const std::vector<Band>& bands, const std::vector<int>& order, int layout)
{
    const Band& first = bands[std::size_t(order.front())];
    const Band& last = bands[std::size_t(order.back())];
    const bool forward = order.front() < order.back();
    double w = 0;
    if (layout <= 4) {
        const double endFirst = forward ? first.begin : 1 - first.end;
        const double endLast = forward ? 1 - last.end : last.begin;
        w += EndWeight * std::log((endLast + 0.03) / (endFirst + 0.03));
    }
    if (layout >= 4 && order.size() >= 3) {
        const Band& second = bands[std::size_t(order[1])];
        const Band& beforeLast = bands[std::size_t(order[order.size() - 2])];
        const double gapFirst = forward ? second.begin - first.end : first.begin - second.end;
        const double gapLast = forward ? last.begin - beforeLast.end : beforeLast.begin - last.end;
        w += GapWeight *
             std::log((std::max(gapLast, 0.0) + 0.02) / (std::max(gapFirst, 0.0) + 0.02));
    }
    return std::clamp(w, -4.0, 4.0);
}

// How usual a colour set (ColorIndex numbers less one) is in a layout: its multiplier and
// tolerance colours, and whether its value is of the series the layout implies.
double usualness(const std::vector<int>& chosen, const std::vector<bandroles::Role>& roles,
                 int layout)
{
    std::vector<int> digits;
    int exponent = 0;
    double s = 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (roles[i] == bandroles::Role::FirstDigit || roles[i] == bandroles::Role::Digit)
            digits.push_back(colourcode::Colours[std::size_t(chosen[i])].digit);
        else if (roles[i] == bandroles::Role::Multiplier)
            exponent = colourcode::Colours[std::size_t(chosen[i])].exponent;
        else if (roles[i] == bandroles::Role::Tolerance)
            s += toleranceWeight(layout, chosen[i]);
    }
    return s + seriesWeight(digits) + magnitudeWeight(int(digits.size()) - 1 + exponent);
}

} // namespace photo::detail
