// SPDX-License-Identifier: GPL-3.0-or-later
// A property of a fuzz target: when it breaks it names itself on stderr, then stops the
// run so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define check(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property broken: %s\n", #condition);                             \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
