// SPDX-License-Identifier: GPL-3.0-or-later
// The band decoder behind GetResistNominal: each band position of a layout has a
// role (digit, multiplier, tolerance, TKS), each colour what it means in each role,
// and the answer is built from integer digits and a power of ten, so it is exact.
#include "Livenza.h"

#include "Cp1251.h"
#include "DecimalText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using colourcode::Colour;
using colourcode::Colours;

enum class Role { FirstDigit, Digit, Multiplier, Tolerance, Tks };

constexpr Role kFour[] = {Role::FirstDigit, Role::Digit, Role::Multiplier, Role::Tolerance};
constexpr Role kFive[] = {Role::FirstDigit, Role::Digit, Role::Digit, Role::Multiplier,
                          Role::Tolerance};
constexpr Role kSix[] = {Role::FirstDigit, Role::Digit,     Role::Digit,
                         Role::Multiplier, Role::Tolerance, Role::Tks};

bool allowed(const Colour& c, Role role)
{
    switch (role) {
    case Role::FirstDigit:
        return colourcode::isFirstDigit(c);
    case Role::Digit:
        return colourcode::isDigit(c);
    case Role::Multiplier:
        return colourcode::isMultiplier(c);
    case Role::Tolerance:
        return colourcode::isTolerance(c);
    case Role::Tks:
        return colourcode::isTks(c);
    }
    return false;
}

std::string_view slotText(const unsigned char* slot)
{
    if (!slot)
        return {};
    return {reinterpret_cast<const char*>(slot + 1), slot[0]};
}

const Colour* findColour(std::string_view text)
{
    for (const Colour& c : Colours) {
        if (c.name.view() == text)
            return &c;
    }
    return nullptr;
}

std::string numbered(std::string_view utf8Prefix, std::size_t band)
{
    return cp1251::encode(utf8Prefix) + char('1' + band);
}

std::string decode(const std::array<std::string_view, 6>& slots, const Role* roles,
                   std::size_t count)
{
    std::array<const Colour*, 6> colours{};
    for (std::size_t k = 0; k < count; ++k) {
        if (slots[k].empty())
            return numbered("Выберите цвет полосы ", k);
        colours[k] = findColour(slots[k]);
        if (!colours[k] || !allowed(*colours[k], roles[k]))
            return numbered("Недопустимый цвет полосы ", k);
    }
    std::uint64_t significand = 0;
    std::string tolerance, tks;
    int exponent = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Colour& c = *colours[k];
        switch (roles[k]) {
        case Role::FirstDigit:
        case Role::Digit:
            significand = significand * 10 + std::uint64_t(c.digit);
            break;
        case Role::Multiplier:
            exponent = c.exponent;
            break;
        case Role::Tolerance:
            tolerance = c.tolerance;
            break;
        case Role::Tks:
            tks = std::to_string(c.tks);
            break;
        }
    }
    static constexpr auto kPlusMinus = cp1251::literal("±");
    static constexpr auto kTks = cp1251::literal(" ТКС ");
    std::string answer =
        decimaltext::withUnit(significand, exponent, 3) + ' ' + kPlusMinus.str() + tolerance + '%';
    if (!tks.empty())
        answer += kTks.str() + tks + " ppm/K";
    return answer;
}

std::string answerFor(const std::array<std::string_view, 6>& slots, bool four, bool five, bool six)
{
    if (int(four) + int(five) + int(six) != 1)
        return cp1251::encode("Неверное число полос");
    if (four)
        return decode(slots, kFour, std::size(kFour));
    if (five)
        return decode(slots, kFive, std::size(kFive));
    return decode(slots, kSix, std::size(kSix));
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
    const std::size_t room = std::size_t(std::clamp<int32_t>(capacity, 0, 40));
    const std::size_t length = std::min(answer.size(), room);
    nominalText[0] = static_cast<unsigned char>(length);
    std::copy_n(answer.data(), length, nominalText + 1);
}
