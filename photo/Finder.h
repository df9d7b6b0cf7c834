// SPDX-License-Identifier: GPL-3.0-or-later
// Where in a whole photo the resistors lie: a small network (photo/model/finder.onnx, made
// by tools/photo/fit_finder.py from the boxes of a public photo set) looks at the photo
// fitted into a square and tells, for every cell of eight by eight pixels, how likely a
// resistor's body is centred there and how large its box is. Where the body's own outline
// takes a breadboard, a lead or the desk's edge for the body, the box tells which part of
// the photo to read as a close view.
#pragma once

#include "PhotoReader.h"

#include <vector>

namespace photo::detail {

// A resistor's box, upright, in the photo's pixels; score is how sure the network is
// that a resistor is centred there (0..1).
struct FoundBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double score = 0;
};

// The boxes the network finds at least least likely, likeliest first; none where the
// network cannot run. The image must hold at least one pixel.
std::vector<FoundBox> findResistors(const Image& image, double least = 0.1);

} // namespace photo::detail
