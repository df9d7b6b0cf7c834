// SPDX-License-Identifier: GPL-3.0-or-later
// What is usual on a resistor, as log weights set by hand from how parts are made: a value
// of the series its layout implies, a size between a tenth of an ohm and some tens of
// megaohms, the usual tolerance colours, and the tolerance band standing off by a wider
// gap. The ranking adds them to what the models read.
#pragma once

#include "Analysis.h"
#include "BandRoles.h"

#include <vector>

namespace photo::detail {

// ColorIndex numbers (1 silver .. 12 white) less one.
enum : int { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };

// Each band's role in a layout of 3 to 6 bands, from the first.
std::vector<bandroles::Role> rolesOf(int layout);

// How usual a colour set (ColorIndex numbers less one) is in a layout: its multiplier and
// tolerance colours, and whether its value is of the series the layout implies.
double usualness(const std::vector<int>& chosen, const std::vector<bandroles::Role>& roles,
                 int layout);

// Evidence that the bands in this order read from the first: the gaps and end distances
// of the bands found (spans along the body, order the indices read first to last).
double orientationWeight(const std::vector<Band>& bands, const std::vector<int>& order, int layout);

} // namespace photo::detail
