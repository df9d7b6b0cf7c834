// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of leaded resistors, written once: the twelve band colours in
// ColorIndex order (1 silver .. 12 white), each with its Windows-1251 name, its band
// picture and what it means as a digit, as a multiplier, as a tolerance (with the
// series of preferred numbers that tolerance implies) and as a TKS. The engine, the
// band decoder and the window's lists all read this one table; the lists of the
// colours that can stand in a role are made from it at compile time.
#pragma once

#include "Cp1251.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace colourcode {

using Name = cp1251::Literal<12>;

struct Colour {
    Name name;             // Windows-1251, at most 11 characters
    const char* picture;   // the name of its carried band picture
    int digit;             // 0..9; -1: no digit
    int exponent;          // as a multiplier: ×10^exponent, -2..9
    const char* tolerance; // per cent, decimal comma ("0,25"); nullptr: no tolerance
    const char* series;    // the E-series that tolerance implies
    int tks;               // ppm/K; 0: no TKS
};

// clang-format off
inline constexpr std::array<Colour, 12> Colours = {{
    {cp1251::literal<12>("Серебристый"), "silver", -1, -2, "10",   "E12",   0},
    {cp1251::literal<12>("Золотистый"),  "gold",   -1, -1, "5",    "E24",   0},
    {cp1251::literal<12>("Чёрный"),      "black",   0,  0, nullptr, nullptr, 0},
    {cp1251::literal<12>("Коричневый"),  "brown",   1,  1, "1",    "E48",   100},
    {cp1251::literal<12>("Красный"),     "red",     2,  2, "2",    "E48",   50},
    {cp1251::literal<12>("Оранжевый"),   "orange",  3,  3, nullptr, nullptr, 15},
    {cp1251::literal<12>("Жёлтый"),      "yellow",  4,  4, nullptr, nullptr, 25},
    {cp1251::literal<12>("Зелёный"),     "green",   5,  5, "0,5",  "E96",   0},
    {cp1251::literal<12>("Голубой"),     "blue",    6,  6, "0,25", "E96",   10},
    {cp1251::literal<12>("Фиолетовый"),  "violet",  7,  7, "0,1",  "E192",  5},
    {cp1251::literal<12>("Серый"),       "grey",    8,  8, "0,05", "E192",  0},
    {cp1251::literal<12>("Белый"),       "white",   9,  9, nullptr, nullptr, 1},
}};
// clang-format on

// What a colour can stand for.
inline constexpr auto isDigit = [](const Colour& c) { return c.digit >= 0; };
inline constexpr auto isFirstDigit = [](const Colour& c) { return c.digit > 0; };
inline constexpr auto isMultiplier = [](const Colour&) { return true; };
inline constexpr auto isTolerance = [](const Colour& c) { return c.tolerance != nullptr; };
inline constexpr auto isTks = [](const Colour& c) { return c.tks > 0; };

template <typename Role> constexpr std::size_t countOf(Role role)
{
    std::size_t n = 0;
    for (const Colour& c : Colours)
        n += role(c) ? 1 : 0;
    return n;
}

// The names of the colours that can stand in a role, in ColorIndex order.
template <std::size_t N, typename Role> constexpr std::array<std::string_view, N> namesOf(Role role)
{
    std::array<std::string_view, N> names{};
    std::size_t n = 0;
    for (const Colour& c : Colours) {
        if (role(c))
            names[n++] = c.name.view();
    }
    return names;
}

// The unit words of the nominal texts, one step of 10^3 each.
inline constexpr std::array<cp1251::Literal<8>, 4> Units = {
    cp1251::literal<8>("Ом"), cp1251::literal<8>("кОм"), cp1251::literal<8>("МОм"),
    cp1251::literal<8>("ГОм")};

} // namespace colourcode
