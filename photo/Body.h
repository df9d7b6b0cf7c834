// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the resistor's body in a downscaled photo: what differs from the photo's
// border (the background: its typical colour, or each colour it shows a good share of)
// is the foreground; the leads are thinner than the body, so the thick part of the
// largest foreground piece is the body, with the pieces on its axis that bands of the
// background's own colour cut off (brown bands on wood), and its smallest enclosing
// rotated rectangle gives the outline and the axis; where the body is not clearly long
// (cut off by the photo's edge, or seen close up) the bands give the axis, unless they run
// straighter across another axis far from it. A body that shows only as pieces side by
// side across it (its bands, or slices between dark bands) is found apart.
#pragma once

#include "Analysis.h"

#include <opencv2/core.hpp>

#include <vector>

namespace photo::detail {

// The background's colours, from a thin frame along the border: the typical one (each
// channel's median) first, then each colour that holds at least a quarter of the border
// and is seldom seen in the photo's middle (a photo taken on a cloth half covered by foil
// has two).
std::vector<Lab> borderColours(const cv::Mat& lab);

// The body as a rectangle along its axis, in the image's coordinates.
struct BodyBox {
    cv::Point2f centre;
    cv::Point2f axis; // unit length
    float length = 0; // 0: no body
    float width = 0;
};

// The foreground against some background colours, cut into its connected pieces (as
// OpenCV labels them, with their statistics and centroids; label 0 is the background).
struct Pieces {
    cv::Mat mask;
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    int count = 0;
};

Pieces piecesOf(const cv::Mat& lab, const std::vector<Lab>& backgrounds);

// The body, or a box of length 0 when no piece of foreground is thick enough to be one.
BodyBox findBody(const cv::Mat& lab, const Pieces& pieces);

// The body as the pieces of foreground that lie side by side across it, each longer across
// the body than along it: the bands of a body the background's own colour, or the slices
// of one that dark bands cut short. At least two such pieces, or a box of length 0.
BodyBox stackedBody(const Pieces& pieces);

} // namespace photo::detail
