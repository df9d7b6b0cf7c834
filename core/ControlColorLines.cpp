// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlColorLines.h"

#include "ColorTables.h"

namespace ControlColorLines {

int FindColIndex(std::string_view text)
{
    // Index 0 is left out as the no-colour entry. A UTF-8 label passed here by mistake would match
    // no Windows-1251 Cyrillic name and give 0.
    for (int i = 1; i <= ColorCount; ++i) {
        if (ColorNames[std::size_t(i)] == text)
            return i;
    }
    return 0;
}

Pictures BandPictures(const BandSet& bands)
{
    Pictures pictures{};
    for (int k = 1; k <= 6; ++k)
        pictures[std::size_t(k - 1)] = FindColIndex(bands.slot(k).view());
    return pictures;
}

} // namespace ControlColorLines
