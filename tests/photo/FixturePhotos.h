// SPDX-License-Identifier: GPL-3.0-or-later
// The real photos under fixtures/ (SOURCES.md names them and their boxes) as the photo
// tests look at them: decoded as the program decodes a photo file, turned, and the box
// their publisher drew round the resistor turned with them.
#pragma once

#include "PhotoFile.h"

#include <QImage>
#include <QTransform>

#include <cstdlib>

namespace fixtures {

// A fixture photo, turned by turn degrees, as RGB pixels; null if it cannot be read.
inline QImage load(const char* file, int turn)
{
    QImage image = photo::decodeFile(
                       QString::fromLocal8Bit(std::getenv("QUARELON_PHOTO_FIXTURES")) + '/' + file)
                       .image;
    if (turn)
        image = image.transformed(QTransform().rotate(turn));
    return image.convertToFormat(QImage::Format_RGB888);
}

// A box by its centre and size, as shares of the photo's width and height.
struct Box {
    double x, y, w, h;
};

// The box in the photo turned by turn degrees (0, 90 or 180).
inline Box turned(const Box& b, int turn)
{
    if (turn == 90)
        return {1 - b.y, b.x, b.h, b.w};
    if (turn == 180)
        return {1 - b.x, 1 - b.y, b.w, b.h};
    return b;
}

} // namespace fixtures
