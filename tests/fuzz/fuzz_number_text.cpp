// SPDX-License-Identifier: GPL-3.0-or-later
// Number text under arbitrary bytes: reading never fails other than by its error,
// the throwing and the non-throwing reader agree, and whatever the writer writes
// reads back to a number that writes the same text again.
#include "FuzzCheck.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A finite value written, read back and written again gives the same text. Only the
// largest doubles escape: their 15 digits round up past the double range and read
// back as an infinity, as the correctly rounded reading of that text must.
void roundTrip(double value)
{
    if (!std::isfinite(value))
        return;
    const std::string written = numbertext::formatFloat(value);
    double back = 0;
    check(numbertext::tryParseFloat(written, back));
    if (std::isinf(back)) {
        check(std::fabs(value) > 1.79769313486231e308);
        return;
    }
    check(numbertext::formatFloat(back) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    double value = 0;
    const bool read = numbertext::tryParseFloat(text, value);
    bool threw = false;
    double thrown = 0;
    try {
        thrown = numbertext::parseFloat(text);
    } catch (const numbertext::ConversionError&) {
        threw = true;
    }
    check(read != threw);
    check(!read || std::memcmp(&value, &thrown, sizeof value) == 0);
    if (read)
        roundTrip(value);

    try {
        const long long whole = numbertext::parseInteger(text);
        double asFloat = 0;
        check(numbertext::tryParseFloat(text, asFloat)); // a whole number is a number
        (void)whole;
    } catch (const numbertext::ConversionError&) {
    }

    if (size >= sizeof(double)) { // the writer on any bit pattern
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        roundTrip(raw);
    }
    return 0;
}
