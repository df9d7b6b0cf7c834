// SPDX-License-Identifier: GPL-3.0-or-later
// The record that both conversions fill and the band images show: six band slots
// and the three layout flags. Its byte form is what the band decoder receives, so
// the slots are 256-byte length-prefixed texts and the flags single bytes.
#pragma once

#include "ShortString.h"

#include <array>
#include <cstdint>

using BandSlot = ShortString<255>;
static_assert(sizeof(BandSlot) == 256);

// The decoder's answer buffer: capacity 40, 41 bytes in all.
using NominalText = ShortString<40>;
static_assert(sizeof(NominalText) == 41);

enum class Layout { Four, Five, Six };

struct BandSet {
    std::array<BandSlot, 6> LineColors; // slot k is LineColors[k - 1]
    std::uint8_t Lines4 = 1;
    std::uint8_t Lines5 = 0;
    std::uint8_t Lines6 = 0;

    BandSlot& slot(int k) { return LineColors[std::size_t(k - 1)]; }
    const BandSlot& slot(int k) const { return LineColors[std::size_t(k - 1)]; }

    // Every change of layout sets all three flags, so exactly one stays set.
    void setLayout(Layout layout)
    {
        Lines4 = layout == Layout::Four;
        Lines5 = layout == Layout::Five;
        Lines6 = layout == Layout::Six;
    }
};
