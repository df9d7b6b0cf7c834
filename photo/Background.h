// SPDX-License-Identifier: GPL-3.0-or-later
// What the body finder takes for background and foreground: the background's colours come
// from a thin frame along the photo's border (its typical colour, or each colour it shows
// a good share of), and whatever differs enough from all of them is foreground, cut into
// its connected pieces.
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

} // namespace photo::detail
