// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the command-line photo reader prints: one per candidate reading, or one for
// a photo without a reading, fields separated by a tab. Numbers here are for scripts, so
// they take the point as the decimal separator, with no exponent, grouping or trailing
// zeros.
#pragma once

#include "PhotoReader.h"

#include <cstdint>
#include <string>

namespace photolines {

// significand × 10^exponent as a plain decimal: (47, -2) → "0.47", (27, 2) → "2700".
std::string plainDecimal(std::int64_t significand, int exponent);

// A tolerance as the band lists write it ("0,25") in the same form ("0.25").
std::string plainTolerance(const std::string& tolerance);

// "<photo>\t<ohms>\t<tolerance>\t<colours>\t<probability>"
std::string candidateLine(const std::string& photo, const photo::Candidate& candidate);

// "<photo>\t-\t<reason>"
std::string failureLine(const std::string& photo, const std::string& reason);

} // namespace photolines
