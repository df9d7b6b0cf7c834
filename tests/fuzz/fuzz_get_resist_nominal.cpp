// SPDX-License-Identifier: GPL-3.0-or-later
// The band decoder under arbitrary slots, flags and capacities: it writes no more
// than the length byte and min(capacity, 40) characters, never outside the buffer,
// answers without control characters, and leaves the slots as they were.
#include "FuzzCheck.h"
#include "Livenza.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char Guard = 0xA5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::array<std::array<unsigned char, 256>, 6> slots{};
    std::array<const unsigned char*, 6> pointers{};
    for (std::size_t k = 0; k < 6; ++k) {
        const bool absent = input.ConsumeIntegralInRange<int>(0, 15) == 0;
        const std::string chars = input.ConsumeRandomLengthString(255);
        // The length byte may claim more than the characters given: the rest is zero.
        slots[k][0] = input.ConsumeBool() ? static_cast<unsigned char>(chars.size())
                                          : input.ConsumeIntegral<unsigned char>();
        std::memcpy(&slots[k][1], chars.data(), chars.size());
        pointers[k] = absent ? nullptr : slots[k].data();
    }
    const auto before = slots;
    const unsigned char lines4 = input.ConsumeIntegral<unsigned char>();
    const unsigned char lines5 = input.ConsumeIntegral<unsigned char>();
    const unsigned char lines6 = input.ConsumeIntegral<unsigned char>();
    const std::int32_t capacity = input.ConsumeIntegral<std::int32_t>();
    const bool noBuffer = input.ConsumeIntegralInRange<int>(0, 31) == 0;

    std::array<unsigned char, 300> buffer;
    buffer.fill(Guard);
    GetResistNominal(pointers[0], pointers[1], pointers[2], pointers[3], pointers[4], pointers[5],
                     lines4, lines5, lines6, noBuffer ? nullptr : buffer.data(), capacity);

    check(slots == before);
    const std::size_t room = static_cast<std::size_t>(std::clamp<std::int32_t>(capacity, 0, 40));
    if (noBuffer) {
        check(
            std::all_of(buffer.begin(), buffer.end(), [](unsigned char b) { return b == Guard; }));
        return 0;
    }
    const std::size_t length = buffer[0];
    check(length <= room);
    for (std::size_t i = 1; i <= length; ++i)
        check(buffer[i] >= 0x20 && buffer[i] != 0x7F);
    for (std::size_t i = 1 + room; i < buffer.size(); ++i)
        check(buffer[i] == Guard);
    return 0;
}
