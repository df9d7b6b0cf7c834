// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest-nominal library under arbitrary values and series names: it always
// answers, its text is a printable "<number> <unit>" (written out in full, so values far
// beyond any resistor give long texts), and a sensible value gets a nominal close to it.
#include "Cp1251.h"
#include "FuzzCheck.h"
#include "Pomr.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    static const char* const known[] = {"E12", "E24", "E48", "E96", "E192"};
    const int pick = input.ConsumeIntegralInRange<int>(0, 6);
    const double value = input.ConsumeFloatingPoint<double>();
    const std::string other = input.ConsumeRemainingBytesAsString();
    const char* series = pick < 5 ? known[pick] : pick == 5 ? other.c_str() : nullptr;

    char* text = nullptr;
    double nominal = -1;
    ANumber(value, series, &text, &nominal);

    check(text != nullptr);
    const std::string answer(text);
    for (unsigned char c : answer)
        check(c >= 0x20);
    if (!(std::isfinite(value) && value > 0)) {
        check(nominal == 0 && answer.empty());
        return 0;
    }
    check(nominal > 0);
    check(endsWith(answer, cp1251::encode(" Ом")) || endsWith(answer, cp1251::encode(" кОм")) ||
          endsWith(answer, cp1251::encode(" МОм")));
    if (value >= 1e-300 && value <= 1e300) // E12 steps are below 1.22, so the nearest is within
        check(nominal / value < 1.25 && value / nominal < 1.25);

    ANumber(value, series, nullptr, nullptr); // null outputs are skipped
    return 0;
}
