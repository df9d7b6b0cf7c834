// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlColorLines.h"

#include "ColorTables.h"

namespace ControlColorLines {

namespace {
int ColIndex = 0;
}

int lastColIndex()
{
    return ColIndex;
}

int FindColIndex(std::string_view text)
{
    ColIndex = 0;
    for (int i = 1; i <= ColorCount; ++i) {
        if (ColorNames[std::size_t(i)] == text) {
            ColIndex = i;
            break;
        }
    }
    return ColIndex;
}

Pictures BandPictures(const BandSet& bands)
{
    Pictures pictures{};
    for (int k = 1; k <= 6; ++k)
        pictures[std::size_t(k - 1)] = FindColIndex(bands.slot(k).view());
    return pictures;
}

void ResetColLines(BandSet& bands)
{
    for (BandSlot& slot : bands.LineColors)
        slot.clear();
}

} // namespace ControlColorLines
