// Bands to nominal: the six chosen band colours and the layout flags go to the band
// decoder, whose answer is shown as it comes; the band images follow the slots.
#pragma once

#include "BandSet.h"
#include "FrontEnd.h"

#include <cstdint>

namespace BandDecoding {

// The decoder function, as the library exports it.
using Decoder = void (*)(const unsigned char*, const unsigned char*, const unsigned char*,
                         const unsigned char*, const unsigned char*, const unsigned char*,
                         unsigned char, unsigned char, unsigned char, unsigned char*, std::int32_t);

// The decoding step: empties the answer, then has the decoder fill it from the slots
// and flags, with the capacity 40.
void Decode(const BandSet& bands, NominalText& answer, Decoder decoder = nullptr);

// The whole of a band choice: slots from the lists, decoding, band images, answer shown.
void go(BandSet& bands, NominalText& answer, BandsFrontEnd& frontEnd, Decoder decoder = nullptr);

} // namespace BandDecoding
