// SPDX-License-Identifier: GPL-3.0-or-later
// Both conversions, one after the other, on the same band set and fake window:
// a nominal typed in turns into bands, and those bands, chosen in the lists, read
// back as the same nominal and tolerance.
#include "BandDecoding.h"
#include "ColorTables.h"
#include "NomToPicUnit.h"
#include "ShownWindow.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    const char* tolerance;
    const char* tks;
};

class BothConversions : public testing::TestWithParam<RoundTrip> {};

TEST_P(BothConversions, BandsOfANominalDecodeToTheSameNominal)
{
    const char* values[] = {"1",    "4,7",   "10",     "33",      "219",      "999",     "1000",
                            "4700", "68000", "150000", "2200000", "47000000", "99900000"};
    for (const char* value : values) {
        NomToPicUnit::NominalConverter converter;
        BandSet& bands = converter.bands();
        ShownWindow ui;
        ui.nominal = value;
        ui.tolerance = GetParam().tolerance;
        ui.tks = GetParam().tks;
        ui.show(converter.NomToPic(ui.input()), bands);
        const std::string seriesText = utf8(ui.label16);
        const auto picturesAfterNominal = ui.pictures;

        for (int k = 1; k <= 6; ++k)
            ui.chosen[std::size_t(k - 1)] = utf8(bands.slot(k).view());
        if (bands.Lines5)
            ui.chosen[5].clear();
        ui.show(BandDecoding::go(bands, ui.choice()), bands);

        std::string expected = seriesText + " ±" + GetParam().tolerance + "%";
        if (bands.Lines6)
            expected += " ТКС " + std::string(GetParam().tks) + " ppm/K";
        EXPECT_EQ(utf8(ui.shownNominal), expected) << value;
        EXPECT_EQ(ui.pictures, picturesAfterNominal) << value;
    }
}

// clang-format off
const RoundTrip kBothConversionsCases[] = {
    {"10", "Нет"},
    {"5", "Нет"},
    {"2", "Нет"},
    {"1", "Нет"},
    {"0,5", "Нет"},
    {"0,25", "10"},
    {"0,1", "5"},
    {"0,05", "1"},
    {"1", "100"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EndToEnd, BothConversions, testing::ValuesIn(kBothConversionsCases));

} // namespace
