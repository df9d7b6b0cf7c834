// SPDX-License-Identifier: GPL-3.0-or-later
// Both conversions, one after the other, on the same bench: a nominal typed in turns
// into bands, and those bands, chosen in the lists, read back as the same nominal and
// tolerance, with the same band pictures.
#include "Bench.h"
#include "ControlColorLines.h"
#include "Texts.h"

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
        Bench bench;
        const NomToPicUnit::NominalResult converted =
            bench.convert({value, "Ом", GetParam().tolerance, GetParam().tks});
        const BandSet& bands = bench.bands();
        const auto picturesAfterNominal = ControlColorLines::BandPictures(bands);

        BandDecoding::BandChoice chosen;
        for (int k = 1; k <= 6; ++k)
            chosen[std::size_t(k - 1)] = utf8(bands.slot(k).view());
        if (bands.Lines5)
            chosen[5].clear();
        const BandDecoding::Decoding decoded = bench.chooseBands(chosen);

        std::string expected = converted.seriesText + " ±" + GetParam().tolerance + "%";
        if (bands.Lines6)
            expected += " ТКС " + std::string(GetParam().tks) + " ppm/K";
        EXPECT_EQ(decoded.answer, expected) << value;
        EXPECT_EQ(bench.caption(), expected) << value;
        EXPECT_EQ(ControlColorLines::BandPictures(bands), picturesAfterNominal) << value;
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
