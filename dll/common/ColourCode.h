// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of leaded resistors, written once: the twelve band colours in
// ColorIndex order (1 silver .. 12 white), each with its name (Windows-1251 for the
// band slots, UTF-8 for the window), its band picture and what it means as a digit, as
// a multiplier, as a tolerance (with the series of preferred numbers that tolerance
// implies, its letter code and whether a TKS band may follow it) and as a TKS. The
// engine, the band decoder and the window's lists all read this one table; the lists of
// the colours that can stand in a role, and the tolerance and TKS lists, are made from
// it at compile time.
#pragma once

#include "Cp1251.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace colourcode {

using Name = cp1251::Literal<12>;

struct Colour {
    Name name;              // Windows-1251, at most 11 characters: a band slot's bytes
    std::string_view label; // the same name in UTF-8, as the window shows it
    const char* picture;    // the name of its carried band picture
    int digit;              // 0..9; -1: no digit
    int exponent;           // as a multiplier: ×10^exponent, -2..9
    const char* tolerance;  // per cent, decimal comma ("0,25"); nullptr: no tolerance
    const char* series;     // the E-series that tolerance implies
    int figures;            // the significant figures that series shows: 2 or 3
    char letter;            // the tolerance's letter in the letter and digit code
    bool tksMayFollow;      // a TKS band may follow this tolerance (below 2 %)
    int tks;                // ppm/K; 0: no TKS
};

// A row of the table: the name written once, in UTF-8, held in both encodings.
template <std::size_t N>
constexpr Colour colour(const char (&utf8)[N], const char* picture, int digit, int exponent,
                        const char* tolerance, const char* series, int figures, char letter,
                        bool tksMayFollow, int tks)
{
    return {cp1251::literal<12>(utf8),
            std::string_view(utf8, N - 1),
            picture,
            digit,
            exponent,
            tolerance,
            series,
            figures,
            letter,
            tksMayFollow,
            tks};
}

// clang-format off
inline constexpr std::array<Colour, 12> Colours = {{
    //     name           picture digit exp tolerance series figures letter TKS-may-follow TKS
    colour("Серебристый", "silver", -1, -2, "10",    "E12",   2, 'K', false, 0),
    colour("Золотистый",  "gold",   -1, -1, "5",     "E24",   2, 'J', false, 0),
    colour("Чёрный",      "black",   0,  0, nullptr, nullptr, 0, 0,   false, 0),
    colour("Коричневый",  "brown",   1,  1, "1",     "E48",   3, 'F', true,  100),
    colour("Красный",     "red",     2,  2, "2",     "E48",   3, 'G', false, 50),
    colour("Оранжевый",   "orange",  3,  3, nullptr, nullptr, 0, 0,   false, 15),
    colour("Жёлтый",      "yellow",  4,  4, nullptr, nullptr, 0, 0,   false, 25),
    colour("Зелёный",     "green",   5,  5, "0,5",   "E96",   3, 'D', true,  0),
    colour("Голубой",     "blue",    6,  6, "0,25",  "E96",   3, 'C', true,  10),
    colour("Фиолетовый",  "violet",  7,  7, "0,1",   "E192",  3, 'B', true,  5),
    colour("Серый",       "grey",    8,  8, "0,05",  "E192",  3, 'W', true,  0),
    colour("Белый",       "white",   9,  9, nullptr, nullptr, 0, 0,   false, 1),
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

// The colours that can stand in a role, in ColorIndex order.
template <std::size_t N, typename Role> constexpr std::array<const Colour*, N> coloursOf(Role role)
{
    std::array<const Colour*, N> out{};
    std::size_t n = 0;
    for (const Colour& c : Colours) {
        if (role(c))
            out[n++] = &c;
    }
    return out;
}

// Their names (Windows-1251), in ColorIndex order.
template <std::size_t N, typename Role> constexpr std::array<std::string_view, N> namesOf(Role role)
{
    std::array<std::string_view, N> names{};
    const auto colours = coloursOf<N>(role);
    for (std::size_t i = 0; i < N; ++i)
        names[i] = colours[i]->name.view();
    return names;
}

// Their names (UTF-8), in ColorIndex order.
template <std::size_t N, typename Role>
constexpr std::array<std::string_view, N> labelsOf(Role role)
{
    std::array<std::string_view, N> labels{};
    const auto colours = coloursOf<N>(role);
    for (std::size_t i = 0; i < N; ++i)
        labels[i] = colours[i]->label;
    return labels;
}

// The tolerance colour whose tolerance is that text ("0,25"), or nullptr.
constexpr const Colour* toleranceColour(std::string_view tolerance)
{
    for (const Colour& c : Colours) {
        if (c.tolerance && tolerance == c.tolerance)
            return &c;
    }
    return nullptr;
}

// The unit words of the nominal texts, one step of 10^3 each.
inline constexpr std::array<cp1251::Literal<8>, 4> Units = {
    cp1251::literal<8>("Ом"), cp1251::literal<8>("кОм"), cp1251::literal<8>("МОм"),
    cp1251::literal<8>("ГОм")};

} // namespace colourcode
