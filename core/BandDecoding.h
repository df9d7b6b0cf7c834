// SPDX-License-Identifier: GPL-3.0-or-later
// Bands to nominal: the six chosen band colours and the layout go to the band decoder,
// whose answer comes back as it is; the band images then follow the slots.
#pragma once

#include "BandSet.h"

#include <array>
#include <cstdint>
#include <string>

namespace BandDecoding {

// The decoder function, as the library exports it.
using Decoder = void (*)(const unsigned char*, const unsigned char*, const unsigned char*,
                         const unsigned char*, const unsigned char*, const unsigned char*,
                         unsigned char, unsigned char, unsigned char, unsigned char*, std::int32_t);

// The decoding step: the decoder's answer for the slots and flags, asked with the
// capacity 40; empty when the decoder writes nothing.
NominalText Decode(const BandSet& bands, Decoder decoder = nullptr);

// The texts chosen in the six band lists (Windows-1251), empty for a list without choice.
using BandChoice = std::array<std::string, 6>;

// A band choice: all six slots take the lists' texts, the layout stays, and the answer
// for the whole set comes back.
NominalText go(BandSet& bands, const BandChoice& chosen, Decoder decoder = nullptr);

} // namespace BandDecoding
