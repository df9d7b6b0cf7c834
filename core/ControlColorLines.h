// SPDX-License-Identifier: GPL-3.0-or-later
// The link between band slots and band images: FindColIndex turns a slot's text into
// its ColorIndex, and BandPictures tells which picture each band image shows.
#pragma once

#include "BandSet.h"

#include <array>
#include <string_view>

namespace ControlColorLines {

// Exact byte comparison of a slot's text (Windows-1251) with the twelve names in
// ColorIndex order; 0 for no match.
int FindColIndex(std::string_view text);

// The ColorIndex whose picture band image k shows, at [k - 1], for every slot, hidden
// ones too; 0 shows nothing.
using Pictures = std::array<int, 6>;
Pictures BandPictures(const BandSet& bands);

} // namespace ControlColorLines
