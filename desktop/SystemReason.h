// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be written or opened, in Russian whatever the user's locale:
// the system's reasons that a user meets with files (no access, a read-only or full
// disc, no such folder, ...) each have a Russian phrase here; any other reason is
// passed on as Qt or the system gave it. A phrase begins with a small letter and has
// no full stop, so that it fits into a sentence after a colon.
#pragma once

#include <QString>

namespace quarelon {

// The phrase for a system error number (errno).
QString systemReason(int errorCode);

// The phrase for an error text that Qt gave for a file (QFileDevice::errorString()),
// which holds the system's own words for the error number when there was one.
QString systemReason(const QString& errorText);

} // namespace quarelon
