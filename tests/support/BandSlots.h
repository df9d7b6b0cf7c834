// SPDX-License-Identifier: GPL-3.0-or-later
// A band set's six slots as UTF-8 texts, for comparing a whole set in one assertion.
#pragma once

#include "BandSet.h"
#include "Texts.h"

#include <array>
#include <string>

inline std::array<std::string, 6> slots(const BandSet& b)
{
    std::array<std::string, 6> out;
    for (int k = 1; k <= 6; ++k)
        out[std::size_t(k - 1)] = utf8(b.slot(k).view());
    return out;
}
