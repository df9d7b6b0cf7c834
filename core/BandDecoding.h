// SPDX-License-Identifier: GPL-3.0-or-later
// Bands to nominal: the six chosen band colours and the layout go to the band decoder,
// whose answer comes back as it is, with the new band set that the images then follow.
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
// capacity 40, in the library's Windows-1251; empty when the decoder writes nothing.
NominalText Decode(const BandSet& bands, Decoder decoder = nullptr);

// The texts chosen in the six band lists (UTF-8), empty for a list without choice.
using BandChoice = std::array<std::string, 6>;

// What a band choice gives: the new band set and the decoder's answer for it (UTF-8).
struct Decoding {
    BandSet bands;
    std::string answer;
};

// A band choice: all six slots take the lists' texts (cut at 255 characters), the layout
// of the current set stays, and the answer for the whole set comes back.
Decoding go(const BandSet& current, const BandChoice& chosen, Decoder decoder = nullptr);

} // namespace BandDecoding
