// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a set of pixels as the body finder measures it: the rectangle that holds
// them along a given axis, the smallest rotated rectangle round them, their convex hull,
// and how far they spread along a direction.
#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace photo::detail {

// The body as a rectangle along its axis, in the image's coordinates.
struct BodyBox {
    cv::Point2f centre;
    cv::Point2f axis; // unit length
    float length = 0; // 0: no body
    float width = 0;
};

// The rectangle along an axis that holds the body's pixels, a stray few left out; a box of
// length 0 where it would be thinner than 3 pixels or wider than long.
BodyBox boxAlong(const std::vector<cv::Point>& points, cv::Point2f axis);

// The smallest rotated rectangle around some points, as its middle, its long side's
// direction (unit length) and its half sides.
struct Extent {
    cv::Point2f centre;
    cv::Point2f axis;
    float halfLength = 0;
    float halfWidth = 0;
};

// Of points in any order; cheapest where each row's points stand together, as
// cv::findNonZero gives them.
Extent extentOf(const std::vector<cv::Point>& points);
std::vector<cv::Point> hullOf(const std::vector<cv::Point>& points);

// How far points spread along a direction.
float spread(const std::vector<cv::Point>& points, const cv::Point2f& direction);

} // namespace photo::detail
