// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandDecoding.h"

#include "Cp1251.h"
#include "Livenza.h"

namespace BandDecoding {

// go encodes the chosen texts into the band slots, and Decode hands slots and layout flags to the
// decoder, GetResistNominal by default, which writes into the answer's own buffer.
NominalText Decode(const BandSet& bands, Decoder decoder)
{
    NominalText answer;
    (decoder ? decoder : &GetResistNominal)(
        bands.slot(1).bytes(), bands.slot(2).bytes(), bands.slot(3).bytes(), bands.slot(4).bytes(),
        bands.slot(5).bytes(), bands.slot(6).bytes(), bands.Lines4, bands.Lines5, bands.Lines6,
        answer.bytes(), 40);
    return answer;
}

Decoding go(const BandSet& current, const BandChoice& chosen, Decoder decoder)
{
    // Copying the current set keeps its layout flags; the loop replaces all six slots.
    Decoding result{current, {}};
    for (int k = 1; k <= 6; ++k)
        result.bands.slot(k).assign(cp1251::encode(chosen[std::size_t(k - 1)]));
    result.answer = cp1251::decode(Decode(result.bands, decoder).view());
    return result;
}

} // namespace BandDecoding
