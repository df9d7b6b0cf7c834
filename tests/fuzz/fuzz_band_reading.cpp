// SPDX-License-Identifier: GPL-3.0-or-later
// The reading help under arbitrary band sets: slots of colour names or any bytes, in
// any layout. Nothing fails; the info line is empty exactly for an incomplete set and
// has no control characters; a band without colour has no name; the result line starts
// with the caption.
#include "BandReading.h"
#include "ColorTables.h"
#include "ControlColorLines.h"
#include "FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    BandSet bands;
    const int layout = input.ConsumeIntegralInRange<int>(0, 2);
    bands.setLayout(layout == 0 ? Layout::Four : layout == 1 ? Layout::Five : Layout::Six);
    for (int k = 1; k <= 6; ++k) {
        // Mostly real colour names (and empty slots), so that sets read as nominals.
        const int pick = input.ConsumeIntegralInRange<int>(0, 15);
        if (pick <= ColorCount)
            bands.slot(k).assign(ColorNames[std::size_t(pick)]);
        else
            bands.slot(k).assign(input.ConsumeRandomLengthString(255));
    }
    const BandSet before = bands;

    const std::string info = BandReading::infoLine(bands);
    check(BandReading::complete(bands) || info.empty());
    for (const char c : info)
        check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    for (int k = 1; k <= 6; ++k) {
        const std::string hint = BandReading::bandHint(bands, k);
        check(hint.empty() == (ControlColorLines::FindColIndex(bands.slot(k).view()) == 0));
    }
    const std::string caption = input.ConsumeRandomLengthString(40);
    check(BandReading::resultText(caption, bands, info).rfind(caption, 0) == 0);
    for (int k = 1; k <= 6; ++k)
        check(bands.slot(k).view() == before.slot(k).view());
    return 0;
}
