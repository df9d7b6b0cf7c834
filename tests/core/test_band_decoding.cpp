// SPDX-License-Identifier: GPL-3.0-or-later
// Bands to nominal: what the decoder receives, the new band set and answer that come
// back, and that the answer is exactly the decoder's short string.
#include "BandDecoding.h"
#include "ControlColorLines.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace BandDecoding;

namespace {

// Each test fills `chosen` and calls `choose`, which hands the current set, the six colour names
// and a decoder to `go`, then keeps the returned set for the next call. With `recordingDecoder`
// the arguments land in the global `seen` and the reply is taken from the global `lastAnswer`, so
// a test sets `lastAnswer` before it chooses. Both globals outlive a single test, hence the reset
// in `SetUp`.
struct Seen {
    std::array<std::string, 6> slots;
    unsigned char flags[3] = {};
    std::int32_t capacity = 0;
    int calls = 0;
} seen;

std::string lastAnswer; // Windows-1251, as the decoder writes it

void recordingDecoder(const unsigned char* b1, const unsigned char* b2, const unsigned char* b3,
                      const unsigned char* b4, const unsigned char* b5, const unsigned char* b6,
                      unsigned char l4, unsigned char l5, unsigned char l6, unsigned char* out,
                      std::int32_t capacity)
{
    // Each slot is a length byte followed by that many Windows-1251 characters. The copy below
    // starts one byte in and takes its size from the first byte, so no terminator is needed.
    const unsigned char* slots[] = {b1, b2, b3, b4, b5, b6};
    for (int k = 0; k < 6; ++k)
        seen.slots[std::size_t(k)] =
            std::string(reinterpret_cast<const char*>(slots[k] + 1), slots[k][0]);
    seen.flags[0] = l4;
    seen.flags[1] = l5;
    seen.flags[2] = l6;
    seen.capacity = capacity;
    ++seen.calls;
    // With an empty `lastAnswer` the buffer is not touched at all, so the answer then depends on
    // what `go` put there before the call.
    if (!lastAnswer.empty()) {
        out[0] = static_cast<unsigned char>(lastAnswer.size());
        std::memcpy(out + 1, lastAnswer.data(), lastAnswer.size());
    }
}

struct Fixture : testing::Test {
    BandSet bands; // the current set
    BandChoice chosen;
    Decoding choose(Decoder decoder = nullptr)
    {
        Decoding d = go(bands, chosen, decoder);
        bands = d.bands;
        return d;
    }
    void SetUp() override
    {
        seen = {};
        lastAnswer.clear();
    }
};

TEST_F(Fixture, FirstChoiceAfterAResetSendsOneFilledAndFiveEmptySlots)
{
    chosen[2] = "Красный";
    lastAnswer = cp("ответ");
    const Decoding d = choose(&recordingDecoder);
    EXPECT_EQ(seen.calls, 1);
    // Slots are compared as code-page bytes, while the answer further down is compared in UTF-8.
    EXPECT_EQ(seen.slots, (std::array<std::string, 6>{"", "", cp("Красный"), "", "", ""}));
    EXPECT_EQ(seen.flags[0], 1);
    EXPECT_EQ(seen.flags[1], 0);
    EXPECT_EQ(seen.flags[2], 0);
    EXPECT_EQ(seen.capacity, 40);
    EXPECT_EQ(ControlColorLines::BandPictures(d.bands), (std::array<int, 6>{0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(d.answer, "ответ");
}

TEST_F(Fixture, EveryChoiceSendsAllSixCurrentSlotsAndTheLayout)
{
    bands.setLayout(Layout::Six);
    chosen = {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "Красный"};
    choose(&recordingDecoder);
    // Only the first name changes. The other five are sent again, and the six-band flag comes from
    // the set kept after the first choice.
    chosen[0] = "Красный";
    const Decoding d = choose(&recordingDecoder);
    EXPECT_EQ(seen.calls, 2);
    EXPECT_EQ(utf8(seen.slots[0]), "Красный");
    EXPECT_EQ(utf8(seen.slots[5]), "Красный");
    EXPECT_EQ(seen.flags[2], 1);
    EXPECT_EQ(d.bands.Lines6, 1); // the layout stays
    EXPECT_EQ(ControlColorLines::BandPictures(d.bands), (std::array<int, 6>{5, 3, 3, 4, 4, 5}));
}

TEST_F(Fixture, AnAnswerOfFortyCharactersIsShownWhole)
{
    // Forty characters fill the whole capacity passed to the decoder. The length byte comes on
    // top, so the buffer takes 41 bytes.
    lastAnswer = std::string(40, 'x');
    EXPECT_EQ(choose(&recordingDecoder).answer, lastAnswer);
}

TEST_F(Fixture, ADecoderThatWritesNothingAnswersEmpty)
{
    EXPECT_EQ(choose(&recordingDecoder).answer, "");
}

TEST_F(Fixture, ALongTextIsCutToTheSlotsCapacity)
{
    // 255 is the largest length a single byte can state; the remaining 45 characters are dropped.
    chosen[0] = std::string(300, 'x');
    choose(&recordingDecoder);
    EXPECT_EQ(seen.slots[0], std::string(255, 'x'));
}

TEST_F(Fixture, RealDecoderAnswersInEachLayout)
{
    chosen = {"Жёлтый", "Фиолетовый", "Красный", "Золотистый", "", ""};
    EXPECT_EQ(choose().answer, "4,7 кОм ±5%");
    bands.setLayout(Layout::Five);
    chosen = {"Жёлтый", "Голубой", "Жёлтый", "Коричневый", "Коричневый", ""};
    EXPECT_EQ(choose().answer, "4,64 кОм ±1%");
    // The five names are still in `chosen` and the sixth is empty, so the same bands that read as
    // 4,64 кОм now give a prompt for band 6.
    bands.setLayout(Layout::Six);
    EXPECT_EQ(choose().answer, "Выберите цвет полосы 6");
}

} // namespace
