// SPDX-License-Identifier: GPL-3.0-or-later
// A band set as the rest of the program knows it: the exact nominal by the bands' roles,
// and the band decoder's answer for it in UTF-8. Three bands are the four-band set
// without its tolerance band: read as if it were gold, and the answer's "±5%" becomes
// "±20%", the tolerance a part without the band has.
#pragma once

#include "PhotoReader.h"

#include <optional>
#include <vector>

namespace photo::detail {

// The candidate for colours (ColorIndex numbers 1..12, 3 to 6 of them) with probability 0,
// or nothing when the decoder does not read them as a nominal.
std::optional<Candidate> answerFor(const std::vector<int>& colours);

} // namespace photo::detail
