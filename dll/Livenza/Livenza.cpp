// SPDX-License-Identifier: GPL-3.0-or-later
// The band decoder behind GetResistNominal: the bands are read by their roles in the
// layout (BandRoles.h), and the answer is written from their exact decimal.
#include "Livenza.h"

#include "BandRoles.h"
#include "Cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Each call goes one way: the slots are wrapped as views, answerFor turns them into a text, and
// GetResistNominal copies that text into the caller's buffer behind a length byte. Faults travel
// the same path as values, as ordinary answers. The views point into the caller's slots without
// copying, so those must stay unchanged during the call. Texts are in Windows-1251, where one byte
// is one character.
std::string_view slotText(const unsigned char* slot)
{
    if (!slot)
        return {};
    return {reinterpret_cast<const char*>(slot + 1), slot[0]};
}

std::string numbered(std::string_view utf8Prefix, std::size_t band)
{
    // Bands count from 0 inside and from 1 in the answer: band 2 gives the digit '3'.
    return cp1251::encode(utf8Prefix) + char('1' + band);
}

std::string answerFor(const std::array<std::string_view, 6>& slots, bool four, bool five, bool six)
{
    // The sum rejects both no flag and several flags; past this point exactly one is set, so
    // "neither four nor five" means six.
    if (int(four) + int(five) + int(six) != 1)
        return cp1251::encode("Неверное число полос");
    const bandroles::Reading r = bandroles::read(slots, bandroles::rolesOf(four   ? 4
                                                                           : five ? 5
                                                                                  : 6));
    if (r.status == bandroles::Reading::Status::NoColour)
        return numbered("Выберите цвет полосы ", r.band);
    if (r.status == bandroles::Reading::Status::WrongColour)
        return numbered("Недопустимый цвет полосы ", r.band);
    static constexpr auto kPlusMinus = cp1251::literal("±");
    static constexpr auto kTks = cp1251::literal(" ТКС ");
    // The argument 3 lets the unit rise as far as "ГОм".
    std::string answer = r.value.withUnit(3) + ' ' + kPlusMinus.str() + r.tolerance + '%';
    // A zero tks leaves the whole suffix out.
    if (r.tks)
        answer += kTks.str() + std::to_string(r.tks) + " ppm/K";
    return answer;
}

} // namespace

extern "C" void GetResistNominal(const unsigned char* band1, const unsigned char* band2,
                                 const unsigned char* band3, const unsigned char* band4,
                                 const unsigned char* band5, const unsigned char* band6,
                                 unsigned char lines4, unsigned char lines5, unsigned char lines6,
                                 unsigned char* nominalText, int32_t capacity)
{
    if (!nominalText)
        return;
    const std::array<std::string_view, 6> slots = {slotText(band1), slotText(band2),
                                                   slotText(band3), slotText(band4),
                                                   slotText(band5), slotText(band6)};
    const std::string answer = answerFor(slots, lines4 != 0, lines5 != 0, lines6 != 0);
    // Clamping comes before the conversion to an unsigned size, where a negative capacity would
    // turn huge: -5 gives 0, 16 stays 16, 100 gives 40.
    const std::size_t room = std::size_t(std::clamp<int32_t>(capacity, 0, 40));
    const std::size_t length = std::min(answer.size(), room);
    // Written even when there is no room for characters, so the buffer then holds a valid empty
    // text.
    nominalText[0] = static_cast<unsigned char>(length);
    std::copy_n(answer.data(), length, nominalText + 1);
}
