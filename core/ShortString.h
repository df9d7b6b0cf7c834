// SPDX-License-Identifier: GPL-3.0-or-later
// A length-prefixed text of fixed capacity, in the byte form that crosses the
// band decoder's C interface: one length byte, then the characters (Windows-1251).
// Assigning a longer text keeps its first Capacity characters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t Capacity> struct ShortString {
    static_assert(Capacity <= 255, "the length must fit its one byte");

    unsigned char length = 0;
    char chars[Capacity] = {};

    void assign(std::string_view text)
    {
        length = static_cast<unsigned char>(std::min(text.size(), Capacity));
        std::copy_n(text.data(), length, chars);
    }
    void clear() { length = 0; }
    bool empty() const { return length == 0; }
    std::string_view view() const { return {chars, std::min<std::size_t>(length, Capacity)}; }
    std::string str() const { return std::string(view()); }

    unsigned char* bytes() { return &length; }
    const unsigned char* bytes() const { return &length; }
};
