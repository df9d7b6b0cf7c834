// SPDX-License-Identifier: GPL-3.0-or-later
// Tests write their texts in UTF-8; the program holds them in Windows-1251.
#pragma once

#include "Cp1251.h"

#include <string>
#include <string_view>

inline std::string cp(std::string_view utf8)
{
    return cp1251::encode(utf8);
}
inline std::string utf8(std::string_view bytes)
{
    return cp1251::decode(bytes);
}
