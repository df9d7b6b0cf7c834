#include "BandDecoding.h"

#include "ControlColorLines.h"
#include "Livenza.h"

namespace BandDecoding {

void Decode(const BandSet& bands, NominalText& answer, Decoder decoder)
{
    answer.clear();
    (decoder ? decoder : &GetResistNominal)(
        bands.slot(1).bytes(), bands.slot(2).bytes(), bands.slot(3).bytes(), bands.slot(4).bytes(),
        bands.slot(5).bytes(), bands.slot(6).bytes(), bands.Lines4, bands.Lines5, bands.Lines6,
        answer.bytes(), 40);
}

void go(BandSet& bands, NominalText& answer, BandsFrontEnd& frontEnd, Decoder decoder)
{
    answer.clear();
    for (int k = 1; k <= 6; ++k)
        bands.slot(k).assign(frontEnd.chosenBandText(k));
    Decode(bands, answer, decoder);
    ControlColorLines::ShowColLines(bands, frontEnd);
    frontEnd.showNominal(answer.str());
}

} // namespace BandDecoding
