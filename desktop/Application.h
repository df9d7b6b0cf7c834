// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up before its first window: the application title, the icon,
// Russian for Qt's own dialogs and buttons, and the free faces that stand in for the
// fonts the windows ask for by name.
#pragma once

#include <QFont>
#include <QString>

namespace quarelon {

// The application title: the task-bar text and the caption of the error box.
QString applicationTitle();

// Sets the title and the icon and maps the window fonts to metric-compatible faces:
// "MS Sans Serif" to Liberation Sans, "Times New Roman" (and its Cyrillic
// "Times New Roman CYR") to Liberation Serif,
// "Courier New" to Liberation Mono, "Bookman Old Style" to URW Bookman.
void setUpApplication();

// A font of the given face and character height in pixels, asking for the face that
// stands in for it directly, so the font system does not first look for a missing one.
QFont faceFont(const QString& family, int pixels);

} // namespace quarelon
