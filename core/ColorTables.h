// The colour vocabulary: the twelve band colour names in ColorIndex order, the
// three constant colour tables that fill the band lists, and the fixed item lists
// of the other drop-down lists. Every text is Windows-1251, made from the UTF-8
// source at compile time; comparisons are exact byte comparisons.
#pragma once

#include "Cp1251.h"

#include <array>
#include <string_view>

namespace colors {

using Name = cp1251::Literal<12>;
template <std::size_t N> constexpr Name name(const char (&utf8)[N])
{
    return cp1251::literal<12>(utf8);
}

inline constexpr Name Silver = name("Серебристый");
inline constexpr Name Gold = name("Золотистый");
inline constexpr Name Black = name("Чёрный");
inline constexpr Name Brown = name("Коричневый");
inline constexpr Name Red = name("Красный");
inline constexpr Name Orange = name("Оранжевый");
inline constexpr Name Yellow = name("Жёлтый");
inline constexpr Name Green = name("Зелёный");
inline constexpr Name Blue = name("Голубой");
inline constexpr Name Violet = name("Фиолетовый");
inline constexpr Name Grey = name("Серый");
inline constexpr Name White = name("Белый");

} // namespace colors

// ColorIndex: 1 silver .. 12 white; 0 means no colour.
inline constexpr int ColorCount = 12;

// Colour names by ColorIndex; entry 0 is the empty text.
inline constexpr std::array<std::string_view, 13> ColorNames = {{{},
                                                                 colors::Silver,
                                                                 colors::Gold,
                                                                 colors::Black,
                                                                 colors::Brown,
                                                                 colors::Red,
                                                                 colors::Orange,
                                                                 colors::Yellow,
                                                                 colors::Green,
                                                                 colors::Blue,
                                                                 colors::Violet,
                                                                 colors::Grey,
                                                                 colors::White}};

// Names of the carried band pictures by ColorIndex, and the body picture.
inline constexpr std::array<const char*, 13> PictureNames = {
    nullptr,  "silver", "gold", "black",  "brown", "red",  "orange",
    "yellow", "green",  "blue", "violet", "grey",  "white"};
inline constexpr const char* BodyPictureName = "resist";

inline constexpr std::array<std::string_view, 12> MultiplierColors = {
    {colors::Silver, colors::Gold, colors::Black, colors::Brown, colors::Red, colors::Orange,
     colors::Yellow, colors::Green, colors::Blue, colors::Violet, colors::Grey, colors::White}};

inline constexpr std::array<std::string_view, 10> DigitColors = {
    {colors::Black, colors::Brown, colors::Red, colors::Orange, colors::Yellow, colors::Green,
     colors::Blue, colors::Violet, colors::Grey, colors::White}};

inline constexpr std::array<std::string_view, 8> ToleranceColors = {
    {colors::Silver, colors::Gold, colors::Brown, colors::Red, colors::Green, colors::Blue,
     colors::Violet, colors::Grey}};

// The first band's list: digits 1..9, no black.
inline constexpr std::array<std::string_view, 9> FirstDigitColors = {
    {colors::Brown, colors::Red, colors::Orange, colors::Yellow, colors::Green, colors::Blue,
     colors::Violet, colors::Grey, colors::White}};

// The sixth band's list: the TKS colours.
inline constexpr std::array<std::string_view, 7> TksColors = {
    {colors::Brown, colors::Red, colors::Orange, colors::Yellow, colors::Blue, colors::Violet,
     colors::White}};

namespace items {
inline constexpr auto Ohm = cp1251::literal<8>("Ом");
inline constexpr auto KiloOhm = cp1251::literal<8>("кОм");
inline constexpr auto MegaOhm = cp1251::literal<8>("мОм"); // stands for megaohm here
inline constexpr auto NoTks = cp1251::literal<8>("Нет");
} // namespace items

// The unit list cbrz: factors 1, 1e3 and 1e6.
inline constexpr std::array<std::string_view, 3> UnitItems = {
    {items::Ohm, items::KiloOhm, items::MegaOhm}};

// The tolerance list cbTolerance, per cent, decimal comma.
inline constexpr std::array<std::string_view, 8> ToleranceItems = {
    {"10", "5", "2", "1", "0,5", "0,25", "0,1", "0,05"}};

// The TKS list cbTKS; "Нет" means no TKS band.
inline constexpr std::array<std::string_view, 8> TksItems = {
    {items::NoTks, "100", "50", "25", "15", "10", "5", "1"}};
