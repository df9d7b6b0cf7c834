// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries: JPEG files in Qt's resource system under
// upper-case names (":/JPEG/RESIST"), asked for by any case ("resist"), decoded with
// libjpeg from memory. A missing or undecodable picture gives nothing, silently.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A null image for bytes that are not a complete, clean JPEG.
QImage decodeJpeg(const QByteArray& data);

// Puts the carried picture of that name into target; leaves target as it was when
// there is no such picture or it does not decode.
void LoadJpegRes(const QString& name, QImage& target);
