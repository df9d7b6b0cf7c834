// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-nominal library against the preferred-number series E3 to E192 as
// IEC 60063 publishes them, written out here from the standard (not taken from the
// library's own tables): every member is its own nearest nominal in each series that
// holds it, and every midpoint between two neighbours, across decade edges too, goes
// to the higher one as a tie and to the nearer one a little off it.
#include "Pomr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Significands of one decade, from 1,0 (two figures) or 1,00 (three figures).
struct Published {
    const char* name;
    int figures;
    std::vector<int> significands;
};

// clang-format off
const Published E3 = {"E3", 2, {10, 22, 47}};
const Published E6 = {"E6", 2, {10, 15, 22, 33, 47, 68}};
const Published E12 = {"E12", 2, {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}};
const Published E24 = {"E24", 2, {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}};
const Published E48 = {"E48", 3, {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953}};
const Published E96 = {"E96", 3, {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976}};
const Published E192 = {"E192", 3, {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114,
    115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132,
    133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271,
    274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642,
    649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741,
    750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988}};
// clang-format on

// The decades asked: 1 Ом up to the edge of 100 МОм.
constexpr int kFirstDecade = 0;
constexpr int kLastDecade = 7;

// The double of the exact decimal digits × 10^exponent.
double valueOf(long long digits, int exponent)
{
    return std::stod(std::to_string(digits) + "e" + std::to_string(exponent));
}

double nearest(double value, const char* series)
{
    char* text = nullptr;
    double nominal = -1;
    ANumber(value, series, &text, &nominal);
    return nominal;
}

struct OwnCase {
    const Published* members;
    const char* askedIn; // a series the library offers that holds every member
};

class EveryMember : public testing::TestWithParam<OwnCase> {};

TEST_P(EveryMember, IsItsOwnNearestNominal)
{
    const Published& p = *GetParam().members;
    for (int decade = kFirstDecade; decade <= kLastDecade; ++decade) {
        for (const int significand : p.significands) {
            const double member = valueOf(significand, decade - p.figures + 1);
            ASSERT_EQ(nearest(member, GetParam().askedIn), member)
                << p.name << " member " << member << " asked in " << GetParam().askedIn;
        }
    }
}

std::string ownName(const testing::TestParamInfo<OwnCase>& info)
{
    return std::string(info.param.members->name) + "In" + info.param.askedIn;
}

// clang-format off
const OwnCase kOwnCases[] = {
    {&E3, "E12"},   {&E3, "E24"},
    {&E6, "E12"},   {&E6, "E24"},
    {&E12, "E12"},  {&E12, "E24"},
    {&E24, "E24"},
    {&E48, "E48"},  {&E48, "E96"},  {&E48, "E192"},
    {&E96, "E96"},  {&E96, "E192"},
    {&E192, "E192"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PreferredNumbers, EveryMember, testing::ValuesIn(kOwnCases), ownName);

class EveryMidpoint : public testing::TestWithParam<const Published*> {};

// Neighbours a < b, the last of a decade and the first of the next included: the
// midpoint is a tie and goes to b; 2·10⁻⁷ of it below goes to a, as much above to b.
TEST_P(EveryMidpoint, GoesToTheNearerNeighbourAndATieToTheHigher)
{
    const Published& p = *GetParam();
    const int n = int(p.significands.size());
    for (int decade = kFirstDecade; decade <= kLastDecade; ++decade) {
        const int unit = decade - p.figures + 1; // a significand counts in 10^unit ohms
        for (int i = 0; i < n; ++i) {
            const long long a = p.significands[std::size_t(i)];
            const long long b =
                i + 1 < n ? p.significands[std::size_t(i + 1)] : 10LL * p.significands.front();
            // In units of 10^(unit - 4): the midpoint is (a + b) × 5000.
            const long long mid = (a + b) * 5000;
            const double low = valueOf(a, unit), high = valueOf(b, unit);
            ASSERT_EQ(nearest(valueOf(mid, unit - 4), p.name), high)
                << p.name << " tie between " << low << " and " << high;
            ASSERT_EQ(nearest(valueOf(mid * 1000 - (a + b), unit - 7), p.name), low)
                << p.name << " just below the midpoint of " << low << " and " << high;
            ASSERT_EQ(nearest(valueOf(mid * 1000 + (a + b), unit - 7), p.name), high)
                << p.name << " just above the midpoint of " << low << " and " << high;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PreferredNumbers, EveryMidpoint,
                         testing::Values(&E12, &E24, &E48, &E96, &E192),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
