// SPDX-License-Identifier: GPL-3.0-or-later
// Photos from files and from the clipboard, made ready for the reader: decoded by Qt's
// image reader with the photo's orientation tag applied, refused before their pixels are
// decoded when they are larger than the reader takes, and held as 8-bit RGB. A failure
// comes with its reason in the user's words.
#pragma once

#include "PhotoReader.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace photo {

struct DecodedPhoto {
    enum class Outcome {
        Decoded,    // image holds the photo, upright, as RGB888
        Unreadable, // reason says why (missing, a folder, empty, no image, damaged)
        TooLarge,   // size is the photo's size as it would be shown
    };
    Outcome outcome = Outcome::Unreadable;
    QImage image;
    QSize size;
    QString reason;
};

DecodedPhoto decodeFile(const QString& path);
DecodedPhoto decodeImage(QImage image); // e.g. the clipboard's image

// The reader's view of a decoded photo's pixels; valid while the image lives unchanged.
Image pixelsOf(const QImage& rgb888);

} // namespace photo
