// SPDX-License-Identifier: GPL-3.0-or-later
// Counting and cutting UTF-8 texts by characters, where a rule counts characters: the
// tolerance service line, the name proposed for a saved picture.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace utf8text {

inline bool continues(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first n characters.
inline std::string_view firstCharacters(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        ++i;
        while (i < text.size() && continues(text[i]))
            ++i; // the rest of one character
    }
    return text.substr(0, i);
}

inline std::size_t characterCount(std::string_view text)
{
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return !continues(c); }));
}

} // namespace utf8text
