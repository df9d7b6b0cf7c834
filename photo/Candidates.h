// SPDX-License-Identifier: GPL-3.0-or-later
// From bands to ranked readings: each way of reading the bands found (either end first,
// every layout they can make) and each colour the colour model allows there, kept only
// where the colour may stand in that role, and weighed by what is likely in a resistor
// (Priors.h): a value of the series its tolerance implies, the usual tolerance colours,
// the wider gap before the tolerance band and, up to four bands, the first band nearer its
// end. The band sets the sequence model (Sequence.h) finds along the strip are weighed the
// same way, a grey band among them also read as silver where silver may stand, and they
// stand wherever one of them reads. The weights are normalised into probabilities and
// tempered so that they mean what they say.
#pragma once

#include "Analysis.h"
#include "ColourModel.h"
#include "Sequence.h"

#include <vector>

namespace photo::detail {

struct Ranked {
    std::vector<Candidate> candidates; // best first, at most three; each one's bands here
                                       // still 0 at Body::from, 1 at Body::to (the reader
                                       // puts them on the axis it reports)
    bool reversed = false;             // the best reads from Body::to
    double weight = 0;                 // the best's share of all readings' weight, its
                                       // probability before calibration
};

// The bands found, named by the colour model, ranked; each candidate's probability is its
// share before calibration.
Ranked rank(const std::vector<Band>& bands, const std::vector<ColourPosterior>& colours);

// The band sets the sequence networks find likeliest along a strip, each network's
// readings given its share, ranked the same way.
Ranked rank(const std::vector<NetworkScores>& perNetwork);

// The best reading's share made a probability that means what it says (Calibration.h);
// the others share what is left in proportion to their shares, none above the best.
Ranked calibrated(Ranked ranked);

// An analysed photo's readings, calibrated: the sequence model's, or the bands found named
// by the colour model where the sequence model finds no band set that reads.
Ranked rank(const Analysis& analysis);

// Of the analyses of one photo's outlines, the one whose best reading is likeliest (the
// first with a body where none reads) and its readings; no outline (analyses.size())
// where none has a body.
struct RankedOutline {
    std::size_t outline = 0;
    Ranked ranked;
};
RankedOutline rankLikeliest(const std::vector<Analysis>& analyses);

} // namespace photo::detail
