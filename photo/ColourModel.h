// SPDX-License-Identifier: GPL-3.0-or-later
// Naming a band's colour: each of the twelve code colours is a Gaussian over the band's
// CIELab colour, half the body's hue taken away (the body is lit as the band is, so this
// takes out some of the light's colour), and its lightness against the body's, fitted from labelled
// band pixels (ColourTable.h, made by tools/fit_colours.py). Out come the log posteriors of the
// twelve colours, tempered so that they are as sure as the fitting data allow.
#pragma once

#include "Analysis.h"

#include <array>

namespace photo::detail {

// Log posterior of each colour, ColorIndex order (0 silver .. 11 white); they sum to one
// after exponentiation.
using ColourPosterior = std::array<double, 12>;

ColourPosterior colourPosterior(const Band& band, const Lab& bodyColour);

} // namespace photo::detail
