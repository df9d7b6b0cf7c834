// SPDX-License-Identifier: GPL-3.0-or-later
// The bench, the one owner of the band set shown: a band choice in each layout, layout
// changes that keep the slots, clearing that keeps the layout, what each operation says
// it changed, and the name proposed for a saved picture of the current reading.
#include "BandSlots.h"
#include "Bench.h"
#include "Texts.h"

#include <gtest/gtest.h>

namespace {

// Each test drives a `Bench` through its operations (`changeLayout`, `chooseBands`, `convert`,
// `clear`) and then reads the band set and the caption back from it. `changeLayout` and `clear`
// also return a `BenchChange`, which is checked against what really changed. The layout is held in
// three flags of which one is set. Layout and slots are independent: changing one leaves the other
// alone, except in a conversion, which sets both.
int bandCount(const BandSet& b)
{
    return b.Lines4 ? 4 : b.Lines5 ? 5 : 6;
}

// The inverse of `bandCount`, so that cases can give a layout as a plain number; anything but 4 or
// 5 means six bands.
Layout layoutOf(int bands)
{
    return bands == 4 ? Layout::Four : bands == 5 ? Layout::Five : Layout::Six;
}

TEST(Bench, StartsInFourBandsAllEmpty)
{
    const Bench bench;
    EXPECT_EQ(bandCount(bench.bands()), 4);
    // `bandCount` stops at the first flag it finds set and falls back to 6 when neither of the
    // first two is. The sum shows that exactly one flag is set.
    EXPECT_EQ(bench.bands().Lines4 + bench.bands().Lines5 + bench.bands().Lines6, 1);
    EXPECT_EQ(slots(bench.bands()), (std::array<std::string, 6>{}));
    EXPECT_EQ(bench.caption(), "");
}

struct ChoiceCase {
    const char* name;
    int bands;
    // Qualified because the test class below is also called `BandChoice`.
    BandDecoding::BandChoice chosen;
    const char* caption;
};

class BandChoice : public testing::TestWithParam<ChoiceCase> {};

// All six names are stored, even those the layout does not show: 22 Ом ±10% is read from four
// bands while white stays in slots 5 and 6. When a visible band is missing, the prompt for it
// becomes the caption, as with only band 3 chosen in five bands.
TEST_P(BandChoice, FillsEverySlotKeepsTheLayoutAndCaptionsTheAnswer)
{
    const ChoiceCase& c = GetParam();
    Bench bench;
    bench.changeLayout(layoutOf(c.bands));
    const BandDecoding::Decoding d = bench.chooseBands(c.chosen);
    // The returned decoding and the bench must agree, so both are compared with the choice.
    EXPECT_EQ(slots(bench.bands()), c.chosen);
    EXPECT_EQ(slots(d.bands), c.chosen);
    EXPECT_EQ(bandCount(bench.bands()), c.bands);
    EXPECT_EQ(d.answer, c.caption);
    EXPECT_EQ(bench.caption(), c.caption);
}

// clang-format off
const ChoiceCase kChoices[] = {
    {"FourBands", 4, {"Жёлтый", "Фиолетовый", "Красный", "Золотистый", "", ""}, "4,7 кОм ±5%"},
    {"FiveBands", 5, {"Жёлтый", "Голубой", "Жёлтый", "Коричневый", "Коричневый", ""}, "4,64 кОм ±1%"},
    {"SixBands", 6, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "Красный"}, "1 кОм ±1% ТКС 50 ppm/K"},
    {"FirstChoiceAfterAReset", 5, {"", "", "Красный", "", "", ""}, "Выберите цвет полосы 1"},
    {"BeyondTheLayoutKeptAsChosen", 4, {"Красный", "Красный", "Чёрный", "Серебристый", "Белый", "Белый"}, "22 Ом ±10%"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Bench, BandChoice, testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The pair 5 to 5 selects the layout already in use; the change is reported as a layout change
// there too.
struct LayoutCase {
    int from, to;
};

class LayoutChange : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutChange, SetsOneFlagAndKeepsSlotsAndCaption)
{
    Bench bench;
    bench.changeLayout(layoutOf(GetParam().from));
    const BandDecoding::BandChoice chosen = {"Коричневый", "Чёрный",     "Чёрный",
                                             "Коричневый", "Коричневый", "Красный"};
    bench.chooseBands(chosen);
    // The caption belongs to the layout in which the bands were chosen. Going from six to five
    // keeps "1 кОм ±1% ТКС 50 ppm/K", although band 6 is no longer shown, until another operation
    // sets a new caption.
    const std::string caption = bench.caption();
    const BenchChange change = bench.changeLayout(layoutOf(GetParam().to));
    EXPECT_EQ(bandCount(bench.bands()), GetParam().to);
    EXPECT_EQ(bench.bands().Lines4 + bench.bands().Lines5 + bench.bands().Lines6, 1);
    EXPECT_EQ(slots(bench.bands()), chosen);
    EXPECT_EQ(bench.caption(), caption);
    EXPECT_TRUE(change.layout);
    EXPECT_FALSE(change.bands);
    EXPECT_FALSE(change.caption);
}

INSTANTIATE_TEST_SUITE_P(Bench, LayoutChange,
                         testing::Values(LayoutCase{4, 5}, LayoutCase{4, 6}, LayoutCase{5, 4},
                                         LayoutCase{6, 4}, LayoutCase{6, 5}, LayoutCase{5, 5}));

class Clearing : public testing::TestWithParam<int> {};

TEST_P(Clearing, EmptiesSlotsAndCaptionAndKeepsTheLayout)
{
    Bench bench;
    // A 1 % tolerance gives five bands, or six with a TKS. A four-band set is made from the
    // five-band one by a layout change, so slot 5 is still filled when `clear` runs.
    bench.convert({"1", "кОм", "1", GetParam() == 6 ? "50" : "Нет"});
    if (GetParam() == 4)
        bench.changeLayout(Layout::Four);
    // Without a caption to begin with, the check that clearing removes it would prove nothing.
    ASSERT_FALSE(bench.caption().empty());
    const BenchChange change = bench.clear();
    EXPECT_EQ(slots(bench.bands()), (std::array<std::string, 6>{}));
    EXPECT_EQ(bench.caption(), "");
    EXPECT_EQ(bandCount(bench.bands()), GetParam());
    EXPECT_TRUE(change.bands);
    EXPECT_TRUE(change.caption);
    EXPECT_FALSE(change.layout);
}

INSTANTIATE_TEST_SUITE_P(Bench, Clearing, testing::Values(4, 5, 6));

TEST(Bench, OnlyAnAcceptedConversionChangesTheReading)
{
    Bench bench;
    bench.convert({"4,7", "кОм", "5", "Нет"});
    const auto before = slots(bench.bands());
    // One value below the range, one text that is no number, one value above the range. They are
    // entered at 1 %, which would give five bands if accepted, so the four-band check also catches
    // a layout set too early.
    for (const char* nominal : {"0,5", "abc", "100000000"}) {
        bench.convert({nominal, "Ом", "1", "Нет"});
        EXPECT_EQ(slots(bench.bands()), before) << nominal;
        EXPECT_EQ(bench.caption(), "4,7 кОм 5 %") << nominal;
        EXPECT_EQ(bandCount(bench.bands()), 4) << nominal;
    }
}

struct NameCase {
    const char* name;
    const char* caption;
    bool sixBands;
    const char* proposed;
};

class ProposedName : public testing::TestWithParam<NameCase> {};

// The name is at most 32 characters of the caption, counted in characters: the 32-character case
// is 44 bytes in UTF-8. For six bands the last two characters of that cut are dropped as well (40
// becomes 32, then 30), unless the caption has fewer than two. A slash becomes an underscore, so
// the name stays a single path component.
TEST_P(ProposedName, IsTheCaptionCutAndWithoutSeparators)
{
    EXPECT_EQ(proposedFileName(GetParam().caption, GetParam().sixBands), GetParam().proposed);
}

// clang-format off
const NameCase kNames[] = {
    {"EmptyCaption",                "",                                         false, ""},
    {"ShortCaptionWhole",           "4,7 кОм ±5%",                              false, "4,7 кОм ±5%"},
    {"ThirtyTwoCharactersWhole",    "1234567890абвгдежзий1234567890аб",         false, "1234567890абвгдежзий1234567890аб"},
    {"FortyCutToThirtyTwo",         "1234567890абвгдежзий1234567890абвгдежзий", false, "1234567890абвгдежзий1234567890аб"},
    {"SixBandsFortyCutToThirty",    "1234567890абвгдежзий1234567890абвгдежзий", true,  "1234567890абвгдежзий1234567890"},
    {"SixBandsShortLosesTwo",       "100 Ом ±2%",                               true,  "100 Ом ±"},
    {"SixBandsTwoLeaveNothing",     "ab",                                       true,  ""},
    {"SixBandsOneCharacterStays",   "1",                                        true,  "1"},
    {"SixBandsEmptyStaysEmpty",     "",                                         true,  ""},
    {"SeparatorCannotNameAFolder",  "100 Ом ±2% ТКС 50 ppm/K",                  false, "100 Ом ±2% ТКС 50 ppm_K"},
    {"SixBandsCutBeforeTheSeparator", "1 кОм ±1% ТКС 50 ppm/K",                 true,  "1 кОм ±1% ТКС 50 ppm"},
    {"NominalCaption",              "4,64 кОм 1 %",                             false, "4,64 кОм 1 %"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Bench, ProposedName, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
