// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader sees in a photo before it names any colour: the resistor's body (a
// rotated rectangle and its axis), the colour profile along that axis, and the bands cut
// from it with the colour statistics the colour model reads. The benchmark and the fitting
// tools read this too, so the colour model is fitted to exactly what the reader measures.
#pragma once

#include "PhotoReader.h"

#include <opencv2/core.hpp>

#include <vector>

namespace photo::detail {

// CIELab: L 0..100, a and b about -128..127.
struct Lab {
    float L = 0;
    float a = 0;
    float b = 0;
};

// The body in photo coordinates: its corners in order, its axis end to end and its width.
struct Body {
    bool found = false;
    std::array<Point, 4> corners{};
    Point from{};
    Point to{};
    double width = 0;
};

// One band along the axis: its span (0 at Body::from, 1 at Body::to) and its colour.
struct Band {
    double begin = 0;
    double end = 0;
    Lab colour;     // the band's typical colour, highlights left out
    float contrast; // its colour distance from the body's own colour
};

struct Analysis {
    Body body;
    Lab bodyColour;          // the body's own colour between the bands, in the usual light
    Lab background;          // the photo's border
    std::vector<Band> bands; // in order from Body::from
    cv::Mat strip;           // the body end to end, lit to the usual light, StripColumns
                             // by StripRows 8-bit RGB, from Body::from; empty without a body
};

constexpr int StripColumns = 128, StripRows = 16;

// Finds the body and its bands: one analysis for each outline the photo suggests (the
// body as it stands out from the border's typical colour, and from each colour the border
// shows a good share of, where that gives another), without a body found if none. The
// image must hold at least one pixel and at most MaxPixels; anything OpenCV throws is the
// caller's to catch.
std::vector<Analysis> analyses(const Image& image);

// The first of them.
Analysis analyse(const Image& image);

} // namespace photo::detail
