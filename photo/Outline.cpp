// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace photo::detail {

namespace {

// Of each run of points in one row, the leftmost and the rightmost: the others lie between
// them, so the hull (and the smallest rectangle round the points) stays the same, and a
// large piece costs two points a row instead of all its pixels.
std::vector<cv::Point> rowEnds(const std::vector<cv::Point>& points)
{
    std::vector<cv::Point> ends;
    for (std::size_t i = 0; i < points.size();) {
        std::size_t j = i;
        cv::Point left = points[i], right = points[i];
        for (; j < points.size() && points[j].y == points[i].y; ++j) {
            if (points[j].x < left.x)
                left = points[j];
            if (points[j].x > right.x)
                right = points[j];
        }
        ends.push_back(left);
        if (right.x != left.x)
            ends.push_back(right);
        i = j;
    }
    return ends;
}

} // namespace

// The rectangle along an axis that holds the body's pixels, a stray few left out.
BodyBox boxAlong(const std::vector<cv::Point>& points, cv::Point2f axis)
{
    const float norm = std::hypot(axis.x, axis.y);
    const cv::Point2f u = axis / norm, v(-u.y, u.x);
    std::vector<float> along, across;
    for (const cv::Point& p : points) {
        along.push_back(u.x * p.x + u.y * p.y);
        across.push_back(v.x * p.x + v.y * p.y);
    }
    const auto at = [](std::vector<float>& x, double share) {
        auto it = x.begin() + std::ptrdiff_t(share * double(x.size() - 1));
        std::nth_element(x.begin(), it, x.end());
        return *it;
    };
    const float a0 = at(along, 0.005), a1 = at(along, 0.995);
    const float c0 = at(across, 0.02), c1 = at(across, 0.98);
    BodyBox box;
    box.axis = u;
    box.length = a1 - a0;
    box.width = c1 - c0;
    box.centre = u * ((a0 + a1) / 2) + v * ((c0 + c1) / 2);
    if (box.width < 3 || box.length < box.width * 0.8f)
        return {};
    return box;
}

Extent extentOf(const std::vector<cv::Point>& points)
{
    const cv::RotatedRect rect = cv::minAreaRect(rowEnds(points));
    cv::Point2f corner[4];
    rect.points(corner);
    cv::Point2f axis = corner[1] - corner[0];
    const cv::Point2f side = corner[2] - corner[1];
    float length = std::hypot(axis.x, axis.y), width = std::hypot(side.x, side.y);
    if (length < width) {
        axis = side;
        std::swap(length, width);
    }
    return {rect.center, length > 0 ? axis / length : cv::Point2f(1, 0), length / 2, width / 2};
}

std::vector<cv::Point> hullOf(const std::vector<cv::Point>& points)
{
    std::vector<cv::Point> hull;
    if (!points.empty())
        cv::convexHull(rowEnds(points), hull);
    return hull;
}

// How far points spread along a direction.
float spread(const std::vector<cv::Point>& points, const cv::Point2f& direction)
{
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const cv::Point& p : points) {
        const float t = direction.dot(cv::Point2f(p));
        low = std::min(low, t);
        high = std::max(high, t);
    }
    return high - low;
}

} // namespace photo::detail
