// SPDX-License-Identifier: GPL-3.0-or-later
// The bench: the one owner of the current band set and of the nominal caption that
// reads it. The band set changes only through the bench's named operations (a
// conversion, a band choice, a change of layout, clearing), each of which says what
// changed; whoever shows the bands reads them from here. Texts are UTF-8.
#pragma once

#include "BandDecoding.h"
#include "BandSet.h"
#include "NomToPicUnit.h"

#include <string>
#include <string_view>

// What an operation changed, for the window to show again.
struct BenchChange {
    bool bands = false;   // the slots: the band images
    bool layout = false;  // the reading help reads the bands by their layout
    bool caption = false; // the nominal caption
};

class Bench {
public:
    explicit Bench(NomToPicUnit::SeriesLookup lookup = nullptr,
                   BandDecoding::Decoder decoder = nullptr);

    // The current reading: the bands shown (four bands, all empty, at first) and the
    // nominal caption under them.
    const BandSet& bands() const { return bands_; }
    const std::string& caption() const { return caption_; }
    const NomToPicUnit::ConversionState& conversionState() const { return converter_.state(); }

    // A nominal converted: only an accepted conversion replaces the bands and the caption.
    NomToPicUnit::NominalResult convert(const NomToPicUnit::NominalInput& input);

    // A choice in a band list: the six lists' texts become the slots; the decoder's answer
    // becomes the caption.
    BandDecoding::Decoding chooseBands(const BandDecoding::BandChoice& chosen);

    // The layout alone; the slots stay as they are.
    BenchChange changeLayout(Layout layout);

    // The six slots and the caption emptied; the layout stays.
    BenchChange clear();

private:
    NomToPicUnit::NominalConverter converter_;
    BandDecoding::Decoder decoder_;
    BandSet bands_;
    std::string caption_;
};

// The name proposed for a saved picture of the current reading: its caption cut to 32
// characters, and by two more while the six-band button is chosen; a '/' becomes '_',
// since a file name holds no separator.
std::string proposedFileName(std::string_view caption, bool sixBandsChosen);
