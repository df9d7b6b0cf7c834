// SPDX-License-Identifier: GPL-3.0-or-later
// The band-decoder library: answers for complete, incomplete and disallowed band
// sets in every layout, and the memory contract of its C interface.
#include "Livenza.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Slot = std::array<unsigned char, 256>;

// Builds a band name as the library takes it: byte 0 holds the length and the text follows from
// byte 1, with no terminator needed. The name goes through cp() first, since the literals here are
// UTF-8. Its converted form must be at most 255 bytes, the room left after the length byte.
Slot slot(std::string_view utf8Name)
{
    Slot s{};
    const std::string bytes = cp(utf8Name);
    s[0] = static_cast<unsigned char>(bytes.size());
    std::memcpy(s.data() + 1, bytes.data(), bytes.size());
    return s;
}

struct Bands {
    // Zero-filled, so a slot that is never set has length 0 and counts as an empty band.
    std::array<Slot, 6> slots{};
    unsigned char l4 = 0, l5 = 0, l6 = 0;
};

// Takes at most six names; slots without a name stay empty, which is how a missing last band is
// tested. A count other than 4, 5 or 6 leaves all three flags clear, as the row with no layout
// needs.
Bands bands(int count, std::vector<const char*> names)
{
    Bands b;
    for (std::size_t k = 0; k < names.size(); ++k)
        b.slots[k] = slot(names[k]);
    b.l4 = count == 4;
    b.l5 = count == 5;
    b.l6 = count == 6;
    return b;
}

// Calls the library on a fresh buffer and turns its length-prefixed answer into a string, still in
// the library's own encoding; callers pass it through utf8() to compare it with literals.
std::string decode(const Bands& b, std::int32_t capacity = 40)
{
    // Larger than the 41 bytes a full answer takes.
    std::array<unsigned char, 64> buffer;
    buffer.fill(0xEE);
    GetResistNominal(b.slots[0].data(), b.slots[1].data(), b.slots[2].data(), b.slots[3].data(),
                     b.slots[4].data(), b.slots[5].data(), b.l4, b.l5, b.l6, buffer.data(),
                     capacity);
    return std::string(reinterpret_cast<const char*>(buffer.data() + 1), buffer[0]);
}

struct DecodeCase {
    const char* name;
    int count;
    std::vector<const char*> colours;
    const char* answer;
};

class Decodes : public testing::TestWithParam<DecodeCase> {};

// In the four-band row, yellow and violet give 47, red multiplies by 100, and 4700 is written as
// "4,7 кОм"; gold adds "±5%". When several bands are empty, the answer names the first of them.
// Slots past the chosen layout must not matter, even when one holds a word that is no colour.
TEST_P(Decodes, AnswersInItsBindingForm)
{
    EXPECT_EQ(utf8(decode(bands(GetParam().count, GetParam().colours))), GetParam().answer);
}

// Supplies the readable part of each test's name, so the names in the table must be unique and
// made of letters and digits.
std::string caseName(const testing::TestParamInfo<DecodeCase>& info)
{
    return info.param.name;
}

// clang-format off
const DecodeCase kDecodesCases[] = {
    {"FourBands", 4, {"Жёлтый", "Фиолетовый", "Красный", "Золотистый"}, "4,7 кОм ±5%"},
    {"FiveBands", 5, {"Жёлтый", "Голубой", "Жёлтый", "Коричневый", "Коричневый"}, "4,64 кОм ±1%"},
    {"SixBands", 6, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "Красный"}, "1 кОм ±1% ТКС 50 ppm/K"},
    {"SmallestValue", 4, {"Коричневый", "Чёрный", "Серебристый", "Золотистый"}, "0,1 Ом ±5%"},
    {"LargestFourBands", 4, {"Белый", "Белый", "Белый", "Серый"}, "99 ГОм ±0,05%"},
    {"LargestFiveBands", 5, {"Белый", "Белый", "Белый", "Белый", "Фиолетовый"}, "999 ГОм ±0,1%"},
    {"MegaOhm", 4, {"Коричневый", "Чёрный", "Зелёный", "Голубой"}, "1 МОм ±0,25%"},
    {"GreyMultiplier", 4, {"Коричневый", "Чёрный", "Серый", "Золотистый"}, "1 ГОм ±5%"},
    {"WhiteMultiplier", 4, {"Коричневый", "Чёрный", "Белый", "Золотистый"}, "10 ГОм ±5%"},
    {"GreyMultiplierFiveBands", 5, {"Коричневый", "Чёрный", "Чёрный", "Серый", "Коричневый"}, "10 ГОм ±1%"},
    {"SlotsBeyondLayoutIgnored", 4, {"Красный", "Красный", "Чёрный", "Серебристый", "мусор", "Белый"}, "22 Ом ±10%"},
    {"FirstBandEmpty", 4, {"", "", "Красный", ""}, "Выберите цвет полосы 1"},
    {"LaterBandEmpty", 5, {"Красный", "Красный", "Красный", "Красный"}, "Выберите цвет полосы 5"},
    {"BlackFirstDigit", 4, {"Чёрный", "Красный", "Красный", "Золотистый"}, "Недопустимый цвет полосы 1"},
    {"GoldDigit", 5, {"Красный", "Красный", "Золотистый", "Красный", "Красный"}, "Недопустимый цвет полосы 3"},
    {"OrangeTolerance", 4, {"Красный", "Красный", "Красный", "Оранжевый"}, "Недопустимый цвет полосы 4"},
    {"GreenTks", 6, {"Красный", "Красный", "Красный", "Красный", "Красный", "Зелёный"}, "Недопустимый цвет полосы 6"},
    {"NoColourName", 4, {"Красный", "Черный", "Красный", "Золотистый"}, "Недопустимый цвет полосы 2"},
    {"NoLayout", 0, {"Красный", "Красный", "Красный", "Золотистый"}, "Неверное число полос"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Livenza, Decodes, testing::ValuesIn(kDecodesCases), caseName);

TEST(Livenza, FlagsMustNameExactlyOneLayout)
{
    Bands b = bands(4, {"Красный", "Красный", "Красный", "Золотистый"});
    // Two flags are now set, which must be refused just as none is, with no layout taking
    // precedence.
    b.l5 = 1;
    EXPECT_EQ(utf8(decode(b)), "Неверное число полос");
    b = bands(4, {"Красный", "Красный", "Красный", "Золотистый"});
    b.l4 = 2; // any non-zero byte is set
    EXPECT_EQ(utf8(decode(b)), "2,2 кОм ±5%");
}

TEST(Livenza, WritesAtMostCapacityAndFortyCharacters)
{
    const Bands b =
        bands(6, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "Красный"});
    // The uncut answer, "1 кОм ±1% ТКС 50 ppm/K", is 22 characters long, so capacities 1 and 5 cut
    // it while 40 and 1000 leave it whole.
    const std::string whole = decode(b);
    for (std::int32_t capacity : {-5, 0, 1, 5, 40, 1000}) {
        std::array<unsigned char, 64> buffer;
        buffer.fill(0xEE);
        GetResistNominal(b.slots[0].data(), b.slots[1].data(), b.slots[2].data(), b.slots[3].data(),
                         b.slots[4].data(), b.slots[5].data(), b.l4, b.l5, b.l6, buffer.data(),
                         capacity);
        // The clamp has to come before the cast: -5 turned straight into an unsigned size would be
        // a huge room instead of none.
        const std::size_t room = std::size_t(std::clamp(capacity, 0, 40));
        const std::size_t length = std::min(whole.size(), room);
        // The length byte is written even when the capacity is zero or negative, so the capacity
        // counts the text alone and the buffer needs one byte more.
        EXPECT_EQ(buffer[0], length) << capacity;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data() + 1), length),
                  whole.substr(0, length));
        // Every byte after the text must keep the 0xEE it was filled with, so the library may add
        // neither a terminator nor padding.
        for (std::size_t i = 1 + length; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], 0xEE) << "byte " << i << " written, capacity " << capacity;
    }
}

TEST(Livenza, NullAddressesAreEmptyBandsOrNoBuffer)
{
    // 41 bytes are the length byte plus the forty characters allowed.
    std::array<unsigned char, 41> buffer{};
    GetResistNominal(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 0, 0, buffer.data(),
                     40);
    EXPECT_EQ(utf8(std::string(reinterpret_cast<char*>(buffer.data() + 1), buffer[0])),
              "Выберите цвет полосы 1");
    const Slot red = slot("Красный");
    GetResistNominal(red.data(), red.data(), red.data(), red.data(), red.data(), red.data(), 1, 0,
                     0, nullptr, 40);
    EXPECT_EQ(red, slot("Красный")); // without a buffer nothing is written, the slots least of all
}

// Random slot bytes and flags: slots stay as they were, the answer is a short string
// of at most 40 characters, and it holds no control character nor any of \ / : * ? " < > |
// but the "/K" that ends a six-band answer.
TEST(Livenza, ArbitraryInputKeepsTheContract)
{
    // The fixed seed makes every run draw the same sequence, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::string> names = {
        "",       "Серебристый", "Золотистый", "Чёрный",     "Коричневый", "Красный", "Оранжевый",
        "Жёлтый", "Зелёный",     "Голубой",    "Фиолетовый", "Серый",      "Белый"};
    for (int n = 0; n < 20000; ++n) {
        Bands b;
        for (Slot& s : b.slots) {
            // About one slot in eight gets random bytes throughout, its length byte included, so
            // claimed lengths range from 0 to 255. The others hold known names, so that valid
            // answers also turn up.
            if (random() % 8 == 0) {
                for (auto& byte : s)
                    byte = static_cast<unsigned char>(random());
            } else {
                s = slot(names[random() % names.size()]);
            }
        }
        // Each flag is set about one time in three, which mixes rounds having exactly one layout
        // with rounds having none or several. The five-band flag takes any byte value, since any
        // non-zero value counts as set.
        b.l4 = random() % 3 == 0 ? 1 : 0;
        b.l5 = random() % 3 == 0 ? static_cast<unsigned char>(random()) : 0;
        b.l6 = random() % 3 == 0 ? 1 : 0;
        const Bands before = b;
        std::string answer = decode(b);
        // Comparing raw memory is sound here because Bands consists only of unsigned chars and so
        // has no padding.
        ASSERT_EQ(std::memcmp(&before, &b, sizeof b), 0);
        ASSERT_LE(answer.size(), 40u);
        // The slash of "ppm/K" would fail the character check below, so this one ending is removed
        // first. The size test keeps the subtraction from wrapping round on a short answer.
        if (answer.size() > 2 && answer.compare(answer.size() - 2, 2, "/K") == 0)
            answer.resize(answer.size() - 2);
        for (const char c : answer) {
            // Where char is signed, bytes from 128 up, such as Cyrillic letters, are negative and
            // would pass for control characters without the cast.
            ASSERT_FALSE(static_cast<unsigned char>(c) < 32) << utf8(answer);
            ASSERT_EQ(std::string_view("\\/:*?\"<>|").find(c), std::string_view::npos)
                << utf8(answer);
        }
    }
}

} // namespace
