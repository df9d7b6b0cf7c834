// SPDX-License-Identifier: GPL-3.0-or-later
// The preferred-number series E12 to E192 as published (IEC 60063), held as data:
// the published E24 and E192 depart from the rounded formula in several places.
// Significands have two digits in E12 and E24 and three from E48 on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace eseries {

inline constexpr std::array<std::uint16_t, 12> kE12 = {10, 12, 15, 18, 22, 27,
                                                       33, 39, 47, 56, 68, 82};

inline constexpr std::array<std::uint16_t, 24> kE24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

inline constexpr std::array<std::uint16_t, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

inline constexpr std::array<std::uint16_t, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

inline constexpr std::array<std::uint16_t, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// One series as the search sees it: its significands and the power of ten of the
// first one (10 is 1.0, so -1 for two digits; 100 is 1.00, so -2 for three).
struct Series {
    const std::uint16_t* significands;
    int count;
    int scale;
};

inline constexpr Series seriesNamed(std::string_view name)
{
    if (name == "E12")
        return {kE12.data(), int(kE12.size()), -1};
    if (name == "E24")
        return {kE24.data(), int(kE24.size()), -1};
    if (name == "E96")
        return {kE96.data(), int(kE96.size()), -2};
    if (name == "E192")
        return {kE192.data(), int(kE192.size()), -2};
    return {kE48.data(), int(kE48.size()), -2};
}

} // namespace eseries
