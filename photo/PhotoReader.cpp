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

} // namespace photo
