// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slices.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace photo::detail {

namespace {

// A body of the background's own colour shows only its bands, and one cut by dark bands
// may fall into slices shorter than it is thick: either way its pieces lie side by side,
// each longer across the body than along it. Beside such a piece (one of this many
// largest), a piece at least this share of its area, this many of its half-lengths away at
// most and this many off its middle line, lying its way and this share of its length, is
// another; the body reaches this many widths past the outer ones for its caps (half at
// each end), and no further than the photo's edge.
constexpr int SliceSeeds = 4;
constexpr float SliceAspect = 1.2f;
constexpr float SliceArea = 0.3f;
constexpr float SlicesReach = 3.f;
constexpr float SliceOffset = 0.4f;
constexpr float SliceLength = 0.6f;
constexpr float SliceAngle = 0.3f; // the sine of the angle between two that lie alike
constexpr float CapsLength = 1.f;
constexpr float CutCap = 0.5f;

// A piece at least this many times as long as thick is thinner than any body, and one that
// spans this share of the photo across it reaches across; the body through it is at least
// this many times as long as the band.
constexpr float BandAspect = 4.5f;
constexpr float BandSpan = 0.6f;
constexpr float BodyAspect = 2.5f;

struct Stack {
    std::vector<cv::Point> points;
    cv::Point2f along;
    int pieces = 0;
};

// A piece's pixels, looked for in its bounding box only: a textured photo has many pieces.
std::vector<cv::Point> pixelsOf(const cv::Mat& labels, const cv::Mat& stats, int i)
{
    const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                       stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
    std::vector<cv::Point> points;
    cv::findNonZero(labels(box) == i, points);
    for (cv::Point& p : points)
        p += box.tl();
    return points;
}

// The seed piece and the pieces stacked beside it, across their length; no pieces where
// the seed does not lie across.
Stack stackOn(int seed, const cv::Mat& labels, const cv::Mat& stats, const cv::Mat& centroids)
{
    const auto area = [&stats](int i) { return stats.at<int>(i, cv::CC_STAT_AREA); };
    Stack stack;
    stack.points = pixelsOf(labels, stats, seed);
    if (stack.points.size() < 20)
        return {};
    const Extent slice = extentOf(stack.points);
    if (slice.halfLength < SliceAspect * slice.halfWidth)
        return {};
    stack.along = {-slice.axis.y, slice.axis.x};
    stack.pieces = 1;
    for (int i = 1; i < stats.rows; ++i) {
        if (i == seed || area(i) < SliceArea * area(seed))
            continue;
        const cv::Point2f d =
            cv::Point2f(float(centroids.at<double>(i, 0)), float(centroids.at<double>(i, 1))) -
            slice.centre;
        if (std::abs(d.dot(stack.along)) > SlicesReach * slice.halfLength ||
            std::abs(d.dot(slice.axis)) > SliceOffset * slice.halfLength)
            continue;
        const std::vector<cv::Point> piece = pixelsOf(labels, stats, i);
        const Extent e = extentOf(piece);
        if (std::abs(e.axis.x * slice.axis.y - e.axis.y * slice.axis.x) > SliceAngle ||
            e.halfLength < SliceLength * slice.halfLength)
            continue;
        stack.points.insert(stack.points.end(), piece.begin(), piece.end());
        ++stack.pieces;
    }
    return stack;
}

// Where the line through a point along a direction enters and leaves the image, as
// distances from the point along the direction (unit length).
std::pair<float, float> chord(cv::Point2f point, cv::Point2f direction, cv::Size image)
{
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float from[2] = {point.x, point.y}, step[2] = {direction.x, direction.y};
    const float size[2] = {float(image.width), float(image.height)};
    for (int k = 0; k < 2; ++k) {
        if (std::abs(step[k]) < 1e-6f)
            continue;
        const float a = -from[k] / step[k], b = (size[k] - from[k]) / step[k];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return {enter, leave};
}

// A stack's outline with its caps, which reach past the outer pieces but stop at the
// photo's edge: beyond it the strip would show the edge's pixels drawn out, which read like
// a band. Where a cap would be cut by more than CutCap of it, the outer piece stands at the
// edge and the body runs on out of the photo: the stack is only part of it, and no body.
BodyBox withCaps(BodyBox box, cv::Size image)
{
    if (box.length <= 0)
        return box;
    const float cap = CapsLength * box.width / 2, reach = box.length / 2 + cap;
    const auto [enter, leave] = chord(box.centre, box.axis, image);
    if (enter + reach > CutCap * cap || reach - leave > CutCap * cap)
        return {};
    const float from = std::max(-reach, enter), to = std::min(reach, leave);
    box.centre += box.axis * ((from + to) / 2);
    box.length = to - from;
    return box;
}

} // namespace

BodyBox stackedBody(const Pieces& pieces)
{
    const cv::Mat& stats = pieces.stats;
    std::vector<int> bySize;
    for (int i = 1; i < pieces.count; ++i)
        bySize.push_back(i);
    std::sort(bySize.begin(), bySize.end(), [&stats](int a, int b) {
        return stats.at<int>(a, cv::CC_STAT_AREA) > stats.at<int>(b, cv::CC_STAT_AREA);
    });
    bySize.resize(std::min<std::size_t>(bySize.size(), std::size_t(SliceSeeds)));
    // The seed with the most pieces beside it, the larger where two have as many.
    Stack best;
    for (int seed : bySize) {
        Stack s = stackOn(seed, pieces.labels, stats, pieces.centroids);
        if (s.pieces > best.pieces)
            best = std::move(s);
    }
    if (best.pieces < 2)
        return {};
    return withCaps(boxAlong(best.points, best.along), pieces.labels.size());
}

BodyBox bodyAcrossBand(const BodyBox& piece, cv::Size image)
{
    if (piece.length <= 0 || piece.length < BandAspect * piece.width)
        return {};
    const auto [bandEnter, bandLeave] = chord(piece.centre, piece.axis, image);
    const cv::Point2f along(-piece.axis.y, piece.axis.x);
    const auto [enter, leave] = chord(piece.centre, along, image);
    if (piece.length < BandSpan * (bandLeave - bandEnter) ||
        leave - enter < BodyAspect * piece.length)
        return {};
    BodyBox body;
    body.centre = piece.centre + along * ((enter + leave) / 2);
    body.axis = along;
    body.length = leave - enter;
    body.width = piece.length;
    return body;
}

} // namespace photo::detail
