// SPDX-License-Identifier: GPL-3.0-or-later
// The reader as a module the window loads on its first photo, so that the program's
// start pays nothing for it or for the image-processing libraries it needs.
#include "PhotoReader.h"

#include "PhotoModule.h"

extern "C" __attribute__((visibility("default"))) void
quarelon_read_photo(const photo::Image* image, photo::Reading* reading)
{
    *reading = photo::read(*image);
}
