// SPDX-License-Identifier: GPL-3.0-or-later
// From bands to ranked readings: each way of reading the bands found (either end first,
// every layout they can make) and each colour the colour model allows there, kept only
// where the colour may stand in that role, and weighed by what is likely in a resistor:
// a value of the series its tolerance implies, the usual tolerance colours, the wider gap
// before the tolerance band and the first band nearer its end. The weights are normalised
// into probabilities and tempered so that they mean what they say.
#pragma once

#include "Analysis.h"
#include "ColourModel.h"

#include <vector>

namespace photo::detail {

struct Ranked {
    std::vector<Candidate> candidates; // best first, at most three
    bool reversed = false;             // the best reads from Body::to
    std::vector<double> centres;       // the best's bands, 0 at Body::from, 1 at Body::to,
                                       // from the end read first
    double weight = 0;                 // the best's share of all readings' weight, the
                                       // probability before calibration
};

Ranked rank(const std::vector<Band>& bands, const std::vector<ColourPosterior>& colours);

// The bands of an analysed photo ranked, each named by the colour model.
Ranked rank(const Analysis& analysis);

} // namespace photo::detail
