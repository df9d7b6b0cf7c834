// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting the profile along the body into bands: a band is a run of columns whose colour
// stands apart from the body's own colour; runs split by a sliver of body are one band,
// runs too thin to be a band are noise, and a run twice as wide as the others where its
// colour steps is two bands painted edge to edge.
#pragma once

#include "Analysis.h"

#include <vector>

namespace photo::detail {

// The bands in order along the profile, at most six; positions as shares of its length.
std::vector<Band> findBands(const std::vector<Lab>& profile, const Lab& bodyColour,
                            const Lab& background);

// Takes the bands' colours again from another profile of the same strip (the same
// columns seen in other light).
void colourBands(std::vector<Band>& bands, const std::vector<Lab>& profile);

// The centres of the bands read (shares of the profile's length), each moved to the middle
// of the colour that stands out from the body's own around it: among the columns within
// about a band's width of it and nearer it than any other centre, those that stand out
// most. The sequence networks place a band where its colour shows most clearly, often at
// its edge; this is where the photo window marks it.
std::vector<double> centredOnColour(const std::vector<double>& centres,
                                    const std::vector<Lab>& profile, const Lab& bodyColour);

} // namespace photo::detail
