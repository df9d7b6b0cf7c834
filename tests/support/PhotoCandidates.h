// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as the photo reader would offer it, for the tests of whoever shows one.
#pragma once

#include "PhotoReader.h"

#include <utility>
#include <vector>

inline photo::Candidate candidate(std::vector<int> colours, const char* answer, double p)
{
    photo::Candidate c;
    c.colours = std::move(colours);
    c.answer = answer;
    c.probability = p;
    return c;
}
