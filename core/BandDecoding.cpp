// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandDecoding.h"

#include "Livenza.h"

namespace BandDecoding {

NominalText Decode(const BandSet& bands, Decoder decoder)
{
    NominalText answer;
    (decoder ? decoder : &GetResistNominal)(
        bands.slot(1).bytes(), bands.slot(2).bytes(), bands.slot(3).bytes(), bands.slot(4).bytes(),
        bands.slot(5).bytes(), bands.slot(6).bytes(), bands.Lines4, bands.Lines5, bands.Lines6,
        answer.bytes(), 40);
    return answer;
}

NominalText go(BandSet& bands, const BandChoice& chosen, Decoder decoder)
{
    for (int k = 1; k <= 6; ++k)
        bands.slot(k).assign(chosen[std::size_t(k - 1)]);
    return Decode(bands, decoder);
}

} // namespace BandDecoding
