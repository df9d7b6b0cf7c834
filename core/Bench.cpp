// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include <algorithm>

Bench::Bench(NomToPicUnit::SeriesLookup lookup, BandDecoding::Decoder decoder)
    : converter_(lookup), decoder_(decoder)
{
}

NomToPicUnit::NominalResult Bench::convert(const NomToPicUnit::NominalInput& input)
{
    NomToPicUnit::NominalResult result = converter_.NomToPic(input, bands_);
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

namespace {

// The first n characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i; // the rest of one character
    }
    return text.substr(0, i);
}

std::size_t characterCount(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::string proposedFileName(std::string_view caption, bool sixBandsChosen)
{
    std::string_view name = firstCharacters(caption, 32);
    const std::size_t count = characterCount(name);
    if (sixBandsChosen && count >= 2)
        name = firstCharacters(name, count - 2);
    std::string out(name);
    std::replace(out.begin(), out.end(), '/', '_');
    return out;
}
