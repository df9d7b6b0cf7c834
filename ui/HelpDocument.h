// SPDX-License-Identifier: GPL-3.0-or-later
// The help: the document "doc/Кварелон.doc", looked for under the base folder and then
// in the program's own folder (where the package puts it), opened by the desktop's
// program for it; when the desktop has none, the same help as a web page
// ("doc/Кварелон.html", beside it) opens in the browser; when nothing opens, a warning
// box says so. Everything goes through the desktop seam.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace help {

inline const QString Document = QStringLiteral("doc/Кварелон.doc");
inline const QString WebPage = QStringLiteral("doc/Кварелон.html");

// Opens the help found first in `folders` (each ending with a separator), the box
// over `parent` when nothing opens.
void open(QWidget* parent, const QStringList& folders);

} // namespace help
