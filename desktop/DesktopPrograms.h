// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop has a program that opens a document or an address, asked before
// handing it over: Qt's open reports only whether the desktop's opener started, not
// whether that found a program. The freedesktop.org tools answer: `xdg-mime query
// default` names the program for a type of file or an address scheme; for web pages
// and web addresses the opener also falls back to a browser it finds. Where those tools
// are missing, nothing is known here and the opener's own answer counts.
#pragma once

class QUrl;

namespace quarelon {

// False only when the desktop is known to have no program for the url's document or
// address; a missing local file is no concern of this question.
bool desktopHasProgramFor(const QUrl& url);

} // namespace quarelon
