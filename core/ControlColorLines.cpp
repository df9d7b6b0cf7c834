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

void ShowColLines(const BandSet& bands, BandImages& images)
{
    for (int k = 1; k <= 6; ++k)
        images.setBandPicture(k, FindColIndex(bands.slot(k).view()));
}

void ResetColLines(BandSet& bands, NominalCaption& caption)
{
    for (BandSlot& slot : bands.LineColors)
        slot.clear();
    caption.setNominalCaption({});
}

} // namespace ControlColorLines
