// SPDX-License-Identifier: GPL-3.0-or-later
#include "Body.h"

#include "Profile.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace photo::detail {

namespace {

// A body less than this many times as long as wide is not clearly long: cut off by the
// photo's edge or seen from close by. Its outline does not tell its axis.
constexpr float ClearlyLong = 2.5f;
// A band as dark as the background (brown on wood) cuts the body's foreground in pieces.
// A piece at least this share of the body's thickness, its middle this many half-widths
// off the axis at most and this many past the body's end, is a part of it. So is one in
// line with it, the two together at most this share wider across their common axis than
// the wider of them, where that axis runs within 30 degrees of the body's (a body cut
// short by bands can tell its axis that badly), or any way where the body is less than
// this many times as long as wide and tells no axis. Where none is, and the body is a
// single piece not clearly long, it may be a slice between two bands, wider across the
// body than along it: pieces in line with it any way are parts of it.
constexpr float JoinedThickness = 0.5f;
constexpr float JoinedAcross = 0.8f;
constexpr float JoinedBeyond = 5.f;
constexpr float JoinedWidening = 1.25f;
constexpr float JoinedLong = 1.5f;
constexpr float JoinedAxisAgreement = 0.866f; // cosine of 30 degrees
constexpr int JoinRounds = 4;
// Two axes at least 45 degrees apart (the cosine of the angle between them at most this)
// are far apart.
constexpr float FarAxes = 0.7071f;

// The pixels within a distance of a mask's pixels: a dilation by a disc, in time that does
// not grow with the disc.
cv::Mat within(const cv::Mat& mask, float distance)
{
    cv::Mat outside, d;
    cv::bitwise_not(mask, outside);
    cv::distanceTransform(outside, d, cv::DIST_L2, 3);
    return d <= distance;
}

// The direction in which colour changes most inside the body, from the structure
// tensor of the three channels' gradients: across the bands, along the axis. Nothing
// (0, 0) when no direction stands out.
cv::Point2f bandDirection(const cv::Mat& lab, const cv::Mat& inside)
{
    std::vector<cv::Mat> channels;
    cv::split(lab, channels);
    double jxx = 0, jyy = 0, jxy = 0;
    for (int c = 0; c < 3; ++c) {
        cv::Mat gx, gy;
        cv::Sobel(channels[std::size_t(c)], gx, CV_32F, 1, 0, 3);
        cv::Sobel(channels[std::size_t(c)], gy, CV_32F, 0, 1, 3);
        const double w = c == 0 ? 0.5 : 1.0;
        jxx += w * cv::mean(gx.mul(gx), inside).val[0];
        jyy += w * cv::mean(gy.mul(gy), inside).val[0];
        jxy += w * cv::mean(gx.mul(gy), inside).val[0];
    }
    const double coherence = std::hypot(jxx - jyy, 2 * jxy) / std::max(jxx + jyy, 1e-9);
    if (coherence < 0.2)
        return {0, 0};
    const double theta = 0.5 * std::atan2(2 * jxy, jxx - jyy);
    return {float(std::cos(theta)), float(std::sin(theta))};
}

// What the join needs of the body's piece and of each piece at least JoinedThickness as
// thick, found in one pass: its pixels as far inside as the body's thick part (40 % of the
// body piece's radius), and the convex hull of its own thick part (40 % of its own radius
// inside). How wide and long points lie depends on their hull alone.
struct Joinable {
    std::vector<std::vector<cv::Point>> core;
    std::vector<std::vector<cv::Point>> thickHull;
};

Joinable joinable(const cv::Mat& labels, const cv::Mat& inside, const std::vector<float>& radius,
                  int best)
{
    const float r = radius[std::size_t(best)], least = JoinedThickness * r;
    Joinable pieces{std::vector<std::vector<cv::Point>>(radius.size()),
                    std::vector<std::vector<cv::Point>>(radius.size())};
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const float* in = inside.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x) {
            const std::size_t i = std::size_t(l[x]);
            if (i == 0 || (l[x] != best && radius[i] < least))
                continue;
            if (in[x] >= 0.4f * r)
                pieces.core[i].emplace_back(x, y);
            if (in[x] >= 0.4f * radius[i])
                pieces.thickHull[i].emplace_back(x, y);
        }
    }
    for (std::vector<cv::Point>& part : pieces.thickHull)
        part = hullOf(part);
    return pieces;
}

// Whether a piece's thick part lies in line with the body's (their hulls, and the body's
// extent): the two together no wider across their common axis than the wider of them, and
// not much longer than the body; that axis near the body's own where the body tells one,
// unless any axis will do.
bool inLine(const std::vector<cv::Point>& body, const Extent& e, bool anyAxis,
            const std::vector<cv::Point>& piece)
{
    if (piece.empty())
        return false;
    std::vector<cv::Point> both = body;
    both.insert(both.end(), piece.begin(), piece.end());
    const Extent joined = extentOf(both);
    const cv::Point2f across(-joined.axis.y, joined.axis.x);
    const bool bodyTellsAxis = !anyAxis && e.halfLength >= JoinedLong * e.halfWidth;
    if (bodyTellsAxis && std::abs(joined.axis.dot(e.axis)) < JoinedAxisAgreement)
        return false;
    return 2 * joined.halfWidth <=
               JoinedWidening * std::max(spread(body, across), spread(piece, across)) &&
           joined.halfLength <= e.halfLength + JoinedBeyond * e.halfWidth;
}

// The body's piece (label best) with the pieces that lie on its axis near its ends, or in
// line with it, and are at least half as thick: each round measures the axis again, so
// that a body cut by several bands is joined up from its thickest piece outwards. Where
// none lies so by the body's piece alone, not clearly long, those in line with it any way
// are joined.
cv::Mat joinedPieces(const cv::Mat& labels, const cv::Mat& centroids, const cv::Mat& inside,
                     const std::vector<float>& radius, int best)
{
    const float r = radius[std::size_t(best)];
    const Joinable pieces = joinable(labels, inside, radius, best);
    std::vector<bool> joined(radius.size(), false);
    joined[0] = joined[std::size_t(best)] = true;
    std::vector<cv::Point> points = pieces.core[std::size_t(best)];
    for (int round = 0; round < JoinRounds && points.size() >= 20; ++round) {
        const std::vector<cv::Point> hull = hullOf(points);
        const Extent e = extentOf(hull);
        const cv::Point2f across(-e.axis.y, e.axis.x);
        std::vector<std::size_t> now;
        for (std::size_t i = 1; i < radius.size(); ++i) {
            if (joined[i] || radius[i] < JoinedThickness * r)
                continue;
            const cv::Point2f d = cv::Point2f(float(centroids.at<double>(int(i), 0)),
                                              float(centroids.at<double>(int(i), 1))) -
                                  e.centre;
            const bool onAxis =
                std::abs(d.dot(across)) <= JoinedAcross * e.halfWidth &&
                std::abs(d.dot(e.axis)) <= e.halfLength + JoinedBeyond * e.halfWidth;
            if (onAxis || inLine(hull, e, false, pieces.thickHull[i]))
                now.push_back(i);
        }
        if (now.empty() && round == 0 && e.halfLength < ClearlyLong * e.halfWidth) {
            for (std::size_t i = 1; i < radius.size(); ++i) {
                if (!joined[i] && radius[i] >= JoinedThickness * r &&
                    inLine(hull, e, true, pieces.thickHull[i]))
                    now.push_back(i);
            }
        }
        if (now.empty())
            break;
        for (std::size_t i : now) {
            joined[i] = true;
            points.insert(points.end(), pieces.core[i].begin(), pieces.core[i].end());
        }
    }
    cv::Mat body(labels.size(), CV_8U);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        auto* b = body.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x)
            b[x] = l[x] != 0 && joined[std::size_t(l[x])] ? 255 : 0;
    }
    return body;
}

// How much the colours' hue and strength (CIELab a and b: the body's shading changes
// mostly its lightness) vary across the body in the strip a box cuts from the photo,
// between its edges: little where the bands run straight across the strip, as they do
// when the box lies along the body's axis, and much where the strip runs along them.
float spreadAcross(const cv::Mat& lab, const BodyBox& box)
{
    const cv::Mat strip = straighten(lab, bodyOf(box), 128);
    const int columns = strip.cols, rows = strip.rows;
    const int top = rows * 15 / 100, bottom = std::max(top + 2, rows - top);
    const int n = bottom - top;
    double sum = 0;
    for (int x = 0; x < columns; ++x) {
        double a = 0, b = 0, squares = 0;
        for (int y = top; y < bottom; ++y) {
            const cv::Vec3f& p = strip.at<cv::Vec3f>(y, x);
            a += p[1];
            b += p[2];
            squares += double(p[1]) * p[1] + double(p[2]) * p[2];
        }
        a /= n;
        b /= n;
        sum += squares / n - a * a - b * b;
    }
    return float(sum / columns);
}

// Each piece's largest inscribed radius.
std::vector<float> radiiOf(const cv::Mat& labels, const cv::Mat& inside, int n)
{
    std::vector<float> radius(std::size_t(n), 0.f);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const float* r = inside.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x)
            radius[std::size_t(l[x])] = std::max(radius[std::size_t(l[x])], r[x]);
    }
    return radius;
}

// The piece with the largest thick part (at least 40 % of its radius inside), of those at
// least minRadius thick: leads, grid lines and specks are thin and fall away. 0 for none.
int thickestPiece(const cv::Mat& labels, const cv::Mat& inside, const std::vector<float>& radius,
                  double minRadius)
{
    std::vector<int> thick(radius.size(), 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const float* r = inside.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x)
            thick[std::size_t(l[x])] += r[x] >= 0.4f * radius[std::size_t(l[x])] ? 1 : 0;
    }
    thick[0] = 0; // the background
    int best = 0;
    for (std::size_t i = 1; i < radius.size(); ++i) {
        if (radius[i] >= minRadius && thick[i] > thick[std::size_t(best)])
            best = int(i);
    }
    return best;
}

// The box of a body that is not clearly long: along the bands' direction (seen in the
// inner part of the body) where they tell one, else along the outline's axis; or along an
// axis far from that one (the outline's, or the one across it) where the bands run
// straighter across it. A box of length 0 where no axis gives one.
BodyBox shortBodyBox(const cv::Mat& lab, const std::vector<cv::Point>& points, const cv::Mat& inner,
                     cv::Point2f outlineAxis)
{
    const cv::Point2f across = bandDirection(lab, inner);
    std::vector<BodyBox> ways;
    if (across.x != 0 || across.y != 0)
        ways.push_back(boxAlong(points, across));
    ways.push_back(boxAlong(points, outlineAxis));
    ways.push_back(boxAlong(points, {-outlineAxis.y, outlineAxis.x}));
    ways.erase(
        std::remove_if(ways.begin(), ways.end(), [](const BodyBox& b) { return b.length <= 0; }),
        ways.end());
    if (ways.empty())
        return {};
    const cv::Point2f first = ways.front().axis;
    BodyBox best = ways.front();
    float least = spreadAcross(lab, best);
    for (auto way = ways.begin() + 1; way != ways.end(); ++way) {
        if (std::abs(first.dot(way->axis)) > FarAxes)
            continue;
        const float spread = spreadAcross(lab, *way);
        if (spread < least) {
            least = spread;
            best = *way;
        }
    }
    return best;
}

} // namespace

Body bodyOf(const BodyBox& box, double toPhoto)
{
    Body body;
    const cv::Point2f u = box.axis * (box.length / 2),
                      v = cv::Point2f(-box.axis.y, box.axis.x) * (box.width / 2);
    const cv::Point2f corners[4] = {box.centre - u - v, box.centre + u - v, box.centre + u + v,
                                    box.centre - u + v};
    for (int i = 0; i < 4; ++i)
        body.corners[std::size_t(i)] = {corners[i].x * toPhoto, corners[i].y * toPhoto};
    body.from = {(box.centre - u).x * toPhoto, (box.centre - u).y * toPhoto};
    body.to = {(box.centre + u).x * toPhoto, (box.centre + u).y * toPhoto};
    body.width = box.width * toPhoto;
    body.found = true;
    return body;
}

BodyBox findBody(const cv::Mat& lab, const Pieces& pieces)
{
    const cv::Mat& labels = pieces.labels;
    const int n = pieces.count;
    cv::Mat inside;
    cv::distanceTransform(pieces.mask, inside, cv::DIST_L2, 3);
    // With no background pixel at all the distances are unbounded; no body is wider
    // than the photo.
    inside = cv::min(inside, 0.5 * std::min(lab.rows, lab.cols));

    const std::vector<float> radius = radiiOf(labels, inside, n);
    const int best =
        thickestPiece(labels, inside, radius, std::max(2.0, std::min(lab.rows, lab.cols) / 150.0));
    if (best == 0)
        return {};

    // The thick part: pixels at least 40 % of the radius inside, grown back by as much.
    const float r = radius[std::size_t(best)];
    const cv::Mat body = joinedPieces(labels, pieces.centroids, inside, radius, best);
    cv::Mat core = body & (inside >= 0.4f * r);
    const int grow = std::max(1, int(std::lround(0.4 * r)));
    core = within(core, float(grow)) & body;
    std::vector<cv::Point> points;
    cv::findNonZero(core, points);
    if (points.size() < 20)
        return {};
    const Extent extent = extentOf(points);
    const float longSide = 2 * extent.halfLength, shortSide = 2 * extent.halfWidth;
    if (shortSide < 3 || longSide > 12 * shortSide)
        return {};
    // A body that is not clearly long is either cut off by the photo's edge or seen from
    // close by: the bands then tell the axis better than the outline. Where they tell
    // none, or one the body is not long along, the outline's own axis stands. An axis far
    // from that one (the outline's, or the one across it) stands instead where the bands
    // run straighter across it: a body nearly as wide as long, with a highlight along
    // it, can seem to change most across its bands.
    if (longSide < ClearlyLong * shortSide) {
        cv::Mat inner;
        cv::distanceTransform(core, inner, cv::DIST_L2, 3);
        if (const BodyBox box = shortBodyBox(lab, points, inner > float(grow), extent.axis);
            box.length > 0)
            return box;
    }
    return boxAlong(points, extent.axis);
}

} // namespace photo::detail
