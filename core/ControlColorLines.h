// The link between band slots and band images: FindColIndex turns a slot's text
// into its ColorIndex, ShowColLines gives every band image the picture of its slot,
// ResetColLines empties the slots and the nominal caption.
#pragma once

#include "BandSet.h"
#include "FrontEnd.h"

#include <string_view>

namespace ControlColorLines {

// The result of the last FindColIndex; 0 before the first.
int lastColIndex();

// Exact byte comparison with the twelve names in ColorIndex order; 0 for no match.
int FindColIndex(std::string_view text);

// Band image k gets the picture of slot k's colour, for k = 1..6, hidden ones too.
void ShowColLines(const BandSet& bands, BandImages& images);

// Empties the six slots and the nominal caption; the layout and the images stay.
void ResetColLines(BandSet& bands, NominalCaption& caption);

} // namespace ControlColorLines
