// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget shows, one pixel per pixel of its layout, on a screen of any scale:
// the pictures a test compares with the window's own are in layout pixels.
#pragma once

#include <QImage>
#include <QWidget>

inline QImage layoutPixels(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    widget->render(&image);
    return image;
}
