// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's failures in the user's words; apart from the reader itself, so that the
// window and the command line can say them without loading it.
#include "PhotoReader.h"

namespace photo {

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

std::string unreadableText(const std::string& name, const std::string& reason)
{
    return "Не удалось открыть фото «" + name + "»: " + reason + ".";
}

} // namespace photo
