// SPDX-License-Identifier: GPL-3.0-or-later
// The link between band slots and band images: FindColIndex turns a slot's text into
// its ColorIndex, BandPictures tells which picture each band image shows, and
// ResetColLines empties the slots.
#pragma once

#include "BandSet.h"

#include <array>
#include <string_view>

namespace ControlColorLines {

// The result of the last FindColIndex; 0 before the first.
int lastColIndex();

// Exact byte comparison with the twelve names in ColorIndex order; 0 for no match.
int FindColIndex(std::string_view text);

// The ColorIndex whose picture band image k shows, at [k - 1], for every slot, hidden
// ones too; 0 shows nothing.
using Pictures = std::array<int, 6>;
Pictures BandPictures(const BandSet& bands);

// Empties the six slots; the layout stays.
void ResetColLines(BandSet& bands);

} // namespace ControlColorLines
