# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a file's bytes into a C++ source as an array, so that what the program reads
# (a learned model) travels inside its library and is never looked for on disk:
#   cmake -DIN=file -DOUT=source.cpp -DNAME=Symbol -P Embed.cmake
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}"
    "#include <cstddef>\n"
    "extern const unsigned char ${NAME}[] = {${bytes}};\n"
    "extern const std::size_t ${NAME}Size = sizeof(${NAME});\n")
