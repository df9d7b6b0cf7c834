// SPDX-License-Identifier: GPL-3.0-or-later
// What the photo reader module offers whoever loads it: its file name in the program's
// dll/ folder and the one function in it.
#pragma once

namespace photo {
struct Image;
struct Reading;

inline constexpr char ModuleFile[] = "PhotoReader.so";
inline constexpr char ModuleEntry[] = "quarelon_read_photo";
using ModuleFunction = void (*)(const Image*, Reading*);
} // namespace photo
