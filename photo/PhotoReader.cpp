// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder reader until the real one lands: refuses what is too large and finds nothing.
#include "PhotoReader.h"

namespace photo {

Reading read(const Image& image)
{
    Reading reading;
    if (std::int64_t(image.width) * image.height > MaxPixels)
        reading.failure = Failure::TooLarge;
    return reading;
}

std::string failureText(Failure failure, const Image& image)
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::TooLarge:
        return "Фото слишком большое: " + std::to_string(image.width) + " × " +
               std::to_string(image.height) + " точек.";
    case Failure::NoResistor:
        return "На фото не найден резистор.";
    case Failure::BandsUnclear:
        return "Полосы на резисторе не различить.";
    }
    return {};
}

} // namespace photo
