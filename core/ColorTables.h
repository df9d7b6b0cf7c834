// SPDX-License-Identifier: GPL-3.0-or-later
// The colour vocabulary as the program's lists and look-ups use it, made from the one
// colour-code table: the twelve names by ColorIndex, the band pictures, the colours
// each band list offers, and the fixed item lists of the other drop-down lists. Every
// text is Windows-1251; comparisons are exact byte comparisons.
#pragma once

#include "ColourCode.h"
#include "Cp1251.h"

#include <array>
#include <string_view>
#include <utility>

// ColorIndex: 1 silver .. 12 white; 0 means no colour.
inline constexpr int ColorCount = int(colourcode::Colours.size());

namespace colortables {
template <std::size_t... I> constexpr auto namesByIndex(std::index_sequence<I...>)
{
    return std::array<std::string_view, ColorCount + 1>{
        {{}, colourcode::Colours[I].name.view()...}};
}
template <std::size_t... I> constexpr auto picturesByIndex(std::index_sequence<I...>)
{
    return std::array<const char*, ColorCount + 1>{{nullptr, colourcode::Colours[I].picture...}};
}
} // namespace colortables

// Colour names by ColorIndex; entry 0 is the empty text.
inline constexpr auto ColorNames =
    colortables::namesByIndex(std::make_index_sequence<std::size_t(ColorCount)>());

// Names of the carried band pictures by ColorIndex, and the body picture.
inline constexpr auto PictureNames =
    colortables::picturesByIndex(std::make_index_sequence<std::size_t(ColorCount)>());
inline constexpr const char* BodyPictureName = "resist";

// The colours each band list offers, in ColorIndex order.
using colourcode::countOf;
using colourcode::namesOf;
inline constexpr auto MultiplierColors =
    namesOf<countOf(colourcode::isMultiplier)>(colourcode::isMultiplier);
inline constexpr auto DigitColors = namesOf<countOf(colourcode::isDigit)>(colourcode::isDigit);
inline constexpr auto ToleranceColors =
    namesOf<countOf(colourcode::isTolerance)>(colourcode::isTolerance);
inline constexpr auto FirstDigitColors =
    namesOf<countOf(colourcode::isFirstDigit)>(colourcode::isFirstDigit);
inline constexpr auto TksColors = namesOf<countOf(colourcode::isTks)>(colourcode::isTks);

namespace items {
inline constexpr auto Ohm = cp1251::literal<8>("Ом");
inline constexpr auto KiloOhm = cp1251::literal<8>("кОм");
inline constexpr auto MegaOhm = cp1251::literal<8>("мОм"); // stands for megaohm here
inline constexpr auto NoTks = cp1251::literal<8>("Нет");
} // namespace items

// The unit list cbrz: factors 1, 1e3 and 1e6.
inline constexpr std::array<std::string_view, 3> UnitItems = {
    {items::Ohm, items::KiloOhm, items::MegaOhm}};

// The tolerance list cbTolerance, per cent, from the widest: the tolerances of the
// colour table.
inline constexpr std::array<std::string_view, 8> ToleranceItems = {
    {"10", "5", "2", "1", "0,5", "0,25", "0,1", "0,05"}};

// The TKS list cbTKS, from the largest: "Нет" (no TKS band), then the TKS values of
// the colour table.
inline constexpr std::array<std::string_view, 8> TksItems = {
    {items::NoTks, "100", "50", "25", "15", "10", "5", "1"}};
