// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include "Utf8Text.h"

#include <algorithm>

// A null lookup makes the converter fall back to ANumber; a null decoder is stored as it is and
// handed on with each band choice.
Bench::Bench(NomToPicUnit::SeriesLookup lookup, BandDecoding::Decoder decoder)
    : converter_(lookup), decoder_(decoder)
{
}

NomToPicUnit::NominalResult Bench::convert(const NomToPicUnit::NominalInput& input)
{
    NomToPicUnit::NominalResult result = converter_.NomToPic(input, bands_);
    // A refused result carries an empty nominalCaption, so copying it without this test would
    // blank the caption.
    if (result.outcome == NomToPicUnit::NominalResult::Outcome::Converted) {
        bands_ = result.bands;
        caption_ = result.nominalCaption;
    }
    return result;
}

BandDecoding::Decoding Bench::chooseBands(const BandDecoding::BandChoice& chosen)
{
    BandDecoding::Decoding result = BandDecoding::go(bands_, chosen, decoder_);
    bands_ = result.bands;
    caption_ = result.answer;
    return result;
}

BenchChange Bench::changeLayout(Layout layout)
{
    bands_.setLayout(layout);
    return {false, true, false};
}

BenchChange Bench::clear()
{
    for (int k = 1; k <= 6; ++k)
        bands_.slot(k).clear();
    caption_.clear();
    return {true, false, true};
}

std::string proposedFileName(std::string_view caption, bool sixBandsChosen)
{
    std::string_view name = utf8text::firstCharacters(caption, 32);
    const std::size_t count = utf8text::characterCount(name);
    // The count is taken after the cut: 40 characters give 32, then 30. The test also keeps count
    // - 2 from wrapping round on a name of 0 or 1 characters.
    if (sixBandsChosen && count >= 2)
        name = utf8text::firstCharacters(name, count - 2);
    std::string out(name);
    // Replacing byte by byte is sound in UTF-8, where '/' never occurs inside a longer character.
    std::replace(out.begin(), out.end(), '/', '_');
    return out;
}
