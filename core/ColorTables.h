// SPDX-License-Identifier: GPL-3.0-or-later
// The colour vocabulary as the program's lists and look-ups use it, made from the one
// colour-code table: the twelve names by ColorIndex, the band pictures, the colours
// each band list offers, and the fixed item lists of the other drop-down lists. Colour
// names come in both encodings: Windows-1251 as the band slots hold them (compared as
// exact bytes), UTF-8 as the lists show them; the other items are UTF-8.
#pragma once

#include "ColourCode.h"
#include "Cp1251.h"
#include "Decimal.h"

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

// The colours each band list offers, in ColorIndex order: their names as the slots hold
// them (Windows-1251) and as the lists show them (UTF-8).
using colourcode::countOf;
using colourcode::labelsOf;
using colourcode::namesOf;
inline constexpr auto MultiplierColors =
    namesOf<countOf(colourcode::isMultiplier)>(colourcode::isMultiplier);
inline constexpr auto DigitColors = namesOf<countOf(colourcode::isDigit)>(colourcode::isDigit);
inline constexpr auto ToleranceColors =
    namesOf<countOf(colourcode::isTolerance)>(colourcode::isTolerance);
inline constexpr auto FirstDigitColors =
    namesOf<countOf(colourcode::isFirstDigit)>(colourcode::isFirstDigit);
inline constexpr auto TksColors = namesOf<countOf(colourcode::isTks)>(colourcode::isTks);

inline constexpr auto MultiplierLabels =
    labelsOf<countOf(colourcode::isMultiplier)>(colourcode::isMultiplier);
inline constexpr auto DigitLabels = labelsOf<countOf(colourcode::isDigit)>(colourcode::isDigit);
inline constexpr auto ToleranceLabels =
    labelsOf<countOf(colourcode::isTolerance)>(colourcode::isTolerance);
inline constexpr auto FirstDigitLabels =
    labelsOf<countOf(colourcode::isFirstDigit)>(colourcode::isFirstDigit);
inline constexpr auto TksLabels = labelsOf<countOf(colourcode::isTks)>(colourcode::isTks);

// The fixed items of the nominal mode's lists, UTF-8.
namespace items {
inline constexpr std::string_view Ohm = "Ом";
inline constexpr std::string_view KiloOhm = "кОм";
inline constexpr std::string_view MegaOhm = "мОм"; // stands for megaohm here
inline constexpr std::string_view NoTks = "Нет";
} // namespace items

// The unit list cbrz: factors 1, 1e3 and 1e6.
inline constexpr std::array<std::string_view, 3> UnitItems = {
    {items::Ohm, items::KiloOhm, items::MegaOhm}};

namespace colortables {
// A tolerance text ("0,25") in ten-thousandths of a per cent, to order the list by.
constexpr long tenThousandths(std::string_view text)
{
    const decimal::Decimal d = decimal::Decimal::read(text).value_or(decimal::Decimal{});
    return long(d.significand) * long(decimal::powerOfTen(d.exponent + 4));
}

template <std::size_t N, typename Key>
constexpr std::array<const colourcode::Colour*, N> widestFirst(Key key)
{
    auto out = colourcode::coloursOf<N>(key);
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (key(*out[j]) > key(*out[i])) {
                const auto* swap = out[i];
                out[i] = out[j];
                out[j] = swap;
            }
        }
    }
    return out;
}

constexpr long toleranceKey(const colourcode::Colour& c)
{
    return c.tolerance ? tenThousandths(c.tolerance) : 0;
}
constexpr long tksKey(const colourcode::Colour& c)
{
    return c.tks;
}

constexpr auto kTolerances = widestFirst<countOf(colourcode::isTolerance)>(toleranceKey);
constexpr auto kTksValues = widestFirst<countOf(colourcode::isTks)>(tksKey);

// A TKS value written out, at most three figures.
struct Figures {
    char text[4] = {};
    std::size_t size = 0;
};
constexpr Figures figuresOf(int n)
{
    Figures f;
    char reversed[4] = {};
    do {
        reversed[f.size++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (std::size_t i = 0; i < f.size; ++i)
        f.text[i] = reversed[f.size - 1 - i];
    return f;
}
template <std::size_t... I> constexpr auto tksTexts(std::index_sequence<I...>)
{
    return std::array<Figures, sizeof...(I)>{{figuresOf(kTksValues[I]->tks)...}};
}
inline constexpr auto kTksTexts = tksTexts(std::make_index_sequence<kTksValues.size()>());

template <std::size_t... I> constexpr auto toleranceItems(std::index_sequence<I...>)
{
    return std::array<std::string_view, sizeof...(I)>{{kTolerances[I]->tolerance...}};
}
template <std::size_t... I> constexpr auto tksItems(std::index_sequence<I...>)
{
    return std::array<std::string_view, sizeof...(I) + 1>{
        {items::NoTks, std::string_view(kTksTexts[I].text, kTksTexts[I].size)...}};
}
} // namespace colortables

// The tolerance list cbTolerance, per cent, from the widest: the tolerances of the
// colour table.
inline constexpr auto ToleranceItems =
    colortables::toleranceItems(std::make_index_sequence<colortables::kTolerances.size()>());

// The TKS list cbTKS: "Нет" (no TKS band), then the TKS values of the colour table
// from the largest.
inline constexpr auto TksItems =
    colortables::tksItems(std::make_index_sequence<colortables::kTksValues.size()>());
