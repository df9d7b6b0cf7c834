// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251, the one-byte Cyrillic code page in which every text of the program
// and of its two libraries is held: colour names, band slots, answers and captions.
// Sources are written in UTF-8; `cp1251::literal` turns such a literal into its
// Windows-1251 bytes at compile time, so the tables stay readable. `encode` and
// `decode` convert at run time, where the window meets Qt's Unicode strings.
// A character that the code page lacks becomes '?'; byte 0x98, unassigned, decodes to U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp1251 {

// Unicode of the bytes 0x80..0xFF.
inline constexpr char16_t kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

constexpr char fromCodePoint(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) // А..я, the bulk of every Russian text
        return static_cast<char>(0xC0 + (cp - 0x0410));
    for (int i = 0; i < 128; ++i) {
        if (kHighHalf[i] == cp && cp != 0xFFFD)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Reads one UTF-8 sequence at s[i], advances i; malformed bytes read as U+FFFD.
constexpr char32_t nextCodePoint(const char* s, std::size_t n, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t cp = b0 & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= n || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// A Windows-1251 text made at compile time; holds at most Capacity bytes.
template <std::size_t Capacity> struct Literal {
    char bytes[Capacity] = {};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes, size}; }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(bytes, size); }
};

template <std::size_t Capacity = 64, std::size_t N>
constexpr Literal<Capacity> literal(const char (&utf8)[N])
{
    Literal<Capacity> out;
    std::size_t i = 0;
    while (i < N - 1 && out.size < Capacity)
        out.bytes[out.size++] = fromCodePoint(nextCodePoint(utf8, N - 1, i));
    return out;
}

inline std::string encode(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
        out.push_back(fromCodePoint(nextCodePoint(utf8.data(), utf8.size(), i)));
    return out;
}

inline std::string decode(std::string_view bytes)
{
    const auto codePoint = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 ? char32_t(b) : char32_t(kHighHalf[b - 0x80]);
    };
    std::size_t size = 0;
    for (const char c : bytes) {
        const char32_t cp = codePoint(c);
        size += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    }
    std::string out(size, '\0');
    char* p = out.data();
    for (const char c : bytes) {
        const char32_t cp = codePoint(c);
        if (cp < 0x80) {
            *p++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *p++ = static_cast<char>(0xC0 | (cp >> 6));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *p++ = static_cast<char>(0xE0 | (cp >> 12));
            *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace cp1251
