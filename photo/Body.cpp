// SPDX-License-Identifier: GPL-3.0-or-later
#include "Body.h"

#include "Profile.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace photo::detail {

namespace {

constexpr double LowerThreshold = 1.0;      // share of Otsu's threshold that is still foreground
constexpr int BackgroundColours = 3;        // colours the border is sorted into
constexpr double MinBackgroundShare = 0.25; // of the border, for a colour to be background
constexpr float MiddleDistance = 12.f;      // a middle pixel this near a colour shows it
constexpr double MaxMiddleShare = 0.15;     // of the middle, for a colour to be background
constexpr int ClusterRounds = 8;
// A band as dark as the background (brown on wood) cuts the body's foreground in pieces.
// A piece at least this share of the body's thickness, its middle this many half-widths
// off the axis at most and this many past the body's end, is a part of it. So is one in
// line with it, the two together at most this share wider across their common axis than
// the wider of them, where that axis runs within 30 degrees of the body's (a body cut
// short by bands can tell its axis that badly), or any way where the body is less than
// this many times as long as wide and tells no axis.
constexpr float JoinedThickness = 0.5f;
constexpr float JoinedAcross = 0.8f;
constexpr float JoinedBeyond = 5.f;
constexpr float JoinedWidening = 1.25f;
constexpr float JoinedLong = 1.5f;
constexpr float JoinedAxisAgreement = 0.866f; // cosine of 30 degrees
constexpr int JoinRounds = 4;
// A body of the background's own colour shows only its bands, and one cut by dark bands
// may fall into slices shorter than it is thick: either way its pieces lie side by side,
// each longer across the body than along it. Beside such a piece (one of this many
// largest), a piece at least this share of its area, this many of its half-lengths away at
// most and this many off its middle line, lying its way and this share of its length, is
// another; the body reaches this many widths past the outer ones for its caps.
constexpr int SliceSeeds = 4;
constexpr float SliceAspect = 1.2f;
constexpr float SliceArea = 0.3f;
constexpr float SlicesReach = 3.f;
constexpr float SliceOffset = 0.4f;
constexpr float SliceLength = 0.6f;
constexpr float SliceAngle = 0.3f; // the sine of the angle between two that lie alike
constexpr float CapsLength = 1.f;
// Two axes at least 45 degrees apart (the cosine of the angle between them at most this)
// are far apart.
constexpr float FarAxes = 0.7071f;

float median(std::vector<float>& v)
{
    if (v.empty())
        return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

float backgroundDistance(const cv::Vec3f& p, const Lab& bg)
{
    const float dL = (p[0] - bg.L) * 0.5f, da = p[1] - bg.a, db = p[2] - bg.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

// How far each pixel is from the nearest of the background's colours: lightness counts
// half, since shading changes it on the background itself.
cv::Mat distanceFrom(const cv::Mat& lab, const std::vector<Lab>& backgrounds)
{
    cv::Mat d(lab.size(), CV_32F);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        auto* q = d.ptr<float>(y);
        for (int x = 0; x < lab.cols; ++x) {
            float nearest = std::numeric_limits<float>::max();
            for (const Lab& bg : backgrounds)
                nearest = std::min(nearest, backgroundDistance(p[x], bg));
            q[x] = nearest;
        }
    }
    return d;
}

// Foreground: above Otsu's threshold of the distance, and never below a floor that
// sensor noise on a plain background stays under.
cv::Mat foreground(const cv::Mat& distance)
{
    cv::Mat d8;
    distance.convertTo(d8, CV_8U, 2.0); // 0..127.5 distance to 0..255
    cv::Mat mask;
    const double otsu = cv::threshold(d8, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    // Otsu's threshold may fall between the bands and the rest; the body lies nearer
    // the background than its bands do.
    cv::threshold(d8, mask, std::max(2.0 * 8.0, LowerThreshold * otsu), 255, cv::THRESH_BINARY);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    return mask;
}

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

// The smallest rotated rectangle around some points, as its middle, its long side's
// direction (unit length) and its half sides.
struct Extent {
    cv::Point2f centre;
    cv::Point2f axis;
    float halfLength = 0;
    float halfWidth = 0;
};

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

// Whether a piece's thick part lies in line with the body's (their hulls, and the body's
// extent): the two together no wider across their common axis than the wider of them, and
// not much longer than the body.
bool inLine(const std::vector<cv::Point>& body, const Extent& e,
            const std::vector<cv::Point>& piece)
{
    if (piece.empty())
        return false;
    std::vector<cv::Point> both = body;
    both.insert(both.end(), piece.begin(), piece.end());
    const Extent joined = extentOf(both);
    const cv::Point2f across(-joined.axis.y, joined.axis.x);
    const bool bodyTellsAxis = e.halfLength >= JoinedLong * e.halfWidth;
    if (bodyTellsAxis && std::abs(joined.axis.dot(e.axis)) < JoinedAxisAgreement)
        return false;
    return 2 * joined.halfWidth <=
               JoinedWidening * std::max(spread(body, across), spread(piece, across)) &&
           joined.halfLength <= e.halfLength + JoinedBeyond * e.halfWidth;
}

// The body's piece (label best) with the pieces that lie on its axis near its ends, or in
// line with it, and are at least half as thick: each round measures the axis again, so
// that a body cut by several bands is joined up from its thickest piece outwards.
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
            if (onAxis || inLine(hull, e, pieces.thickHull[i])) {
                joined[i] = true;
                now.push_back(i);
            }
        }
        if (now.empty())
            break;
        for (std::size_t i : now)
            points.insert(points.end(), pieces.core[i].begin(), pieces.core[i].end());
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

// The pixels of a thin frame along the photo's border.
std::vector<cv::Vec3f> borderPixels(const cv::Mat& lab)
{
    const int frame = std::max(1, std::min(lab.rows, lab.cols) / 40);
    std::vector<cv::Vec3f> out;
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        if (y < frame || y >= lab.rows - frame) {
            out.insert(out.end(), p, p + lab.cols);
            continue;
        }
        for (int x = 0; x < frame && x < lab.cols; ++x) {
            out.push_back(p[x]);
            out.push_back(p[lab.cols - 1 - x]);
        }
    }
    return out;
}

Lab asLab(const cv::Vec3f& p)
{
    return {p[0], p[1], p[2]};
}

struct Cluster {
    cv::Vec3f centre;
    int members = 0;
};

std::size_t nearestCluster(const cv::Vec3f& p, const std::vector<Cluster>& clusters)
{
    std::size_t best = 0;
    float distance = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const float d = backgroundDistance(p, asLab(clusters[k].centre));
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return best;
}

// The border's pixels sorted into a few colours by k-means, seeded with the typical
// colour and then each time with the pixel farthest from every seed so far, so that a
// photo always gives the same colours.
std::vector<Cluster> clustersOf(const std::vector<cv::Vec3f>& pixels, const Lab& typical)
{
    std::vector<Cluster> clusters{{{typical.L, typical.a, typical.b}}};
    while (int(clusters.size()) < BackgroundColours) {
        float farthest = -1;
        cv::Vec3f next;
        for (const cv::Vec3f& p : pixels) {
            const float d =
                backgroundDistance(p, asLab(clusters[nearestCluster(p, clusters)].centre));
            if (d > farthest) {
                farthest = d;
                next = p;
            }
        }
        clusters.push_back({next});
    }
    for (int round = 0; round < ClusterRounds; ++round) {
        std::vector<cv::Vec3d> sums(clusters.size());
        for (Cluster& c : clusters)
            c.members = 0;
        for (const cv::Vec3f& p : pixels) {
            const std::size_t k = nearestCluster(p, clusters);
            sums[k] += cv::Vec3d(p);
            ++clusters[k].members;
        }
        for (std::size_t k = 0; k < clusters.size(); ++k) {
            if (clusters[k].members > 0)
                clusters[k].centre = cv::Vec3f(sums[k] / double(clusters[k].members));
        }
    }
    return clusters;
}

// The share of the photo's middle ninth that shows a colour.
double middleShare(const cv::Mat& lab, const Lab& colour)
{
    const cv::Mat middle = lab(
        cv::Rect(lab.cols / 3, lab.rows / 3, std::max(1, lab.cols / 3), std::max(1, lab.rows / 3)));
    int near = 0;
    for (int y = 0; y < middle.rows; ++y) {
        const auto* p = middle.ptr<cv::Vec3f>(y);
        for (int x = 0; x < middle.cols; ++x)
            near += backgroundDistance(p[x], colour) < MiddleDistance ? 1 : 0;
    }
    return double(near) / double(middle.total());
}

// The typical colour of some pixels: each channel's median.
Lab typicalOf(const std::vector<cv::Vec3f>& pixels)
{
    std::vector<float> ch[3];
    for (const cv::Vec3f& p : pixels) {
        for (int c = 0; c < 3; ++c)
            ch[c].push_back(p[c]);
    }
    return {median(ch[0]), median(ch[1]), median(ch[2])};
}

// How much the colours' hue and strength (CIELab a and b: the body's shading changes
// mostly its lightness) vary across the body in the strip a box cuts from the photo,
// between its edges: little where the bands run straight across the strip, as they do
// when the box lies along the body's axis, and much where the strip runs along them.
float spreadAcross(const cv::Mat& lab, const BodyBox& box)
{
    const cv::Point2f u = box.axis * (box.length / 2);
    Body body;
    body.from = {box.centre.x - u.x, box.centre.y - u.y};
    body.to = {box.centre.x + u.x, box.centre.y + u.y};
    body.width = box.width;
    const cv::Mat strip = straighten(lab, body, 128);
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

} // namespace

std::vector<Lab> borderColours(const cv::Mat& lab)
{
    const std::vector<cv::Vec3f> pixels = borderPixels(lab);
    const Lab typical = typicalOf(pixels);
    // Only a colour that holds a good share of the border is background, and only one
    // seldom seen in the middle of the photo, where the resistor is: a body that runs out
    // of the photo covers some of the border too. A textured material (wood) may fall into
    // two neighbouring colours: their shares count together.
    const std::vector<Cluster> clusters = clustersOf(pixels, typical);
    std::vector<Lab> colours{typical};
    for (const Cluster& c : clusters) {
        const Lab colour = asLab(c.centre);
        const bool known = std::any_of(colours.begin(), colours.end(), [&](const Lab& o) {
            return backgroundDistance(c.centre, o) < 0.5f * MiddleDistance;
        });
        int members = 0;
        for (const Cluster& o : clusters)
            members += backgroundDistance(o.centre, colour) < MiddleDistance ? o.members : 0;
        if (!known && members >= MinBackgroundShare * double(pixels.size()) &&
            middleShare(lab, colour) <= MaxMiddleShare)
            colours.push_back(colour);
    }
    return colours;
}

Pieces piecesOf(const cv::Mat& lab, const std::vector<Lab>& backgrounds)
{
    Pieces p;
    p.mask = foreground(distanceFrom(lab, backgrounds));
    p.count = cv::connectedComponentsWithStats(p.mask, p.labels, p.stats, p.centroids, 8, CV_32S);
    return p;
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

    // Each piece's largest inscribed radius.
    std::vector<float> radius(std::size_t(n), 0.f);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const float* r = inside.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x)
            radius[std::size_t(l[x])] = std::max(radius[std::size_t(l[x])], r[x]);
    }
    // The body is the piece with the largest thick part (at least 40 % of its radius
    // inside): leads, grid lines and specks are thin and fall away.
    std::vector<int> thick(std::size_t(n), 0);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const float* r = inside.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x)
            thick[std::size_t(l[x])] += r[x] >= 0.4f * radius[std::size_t(l[x])] ? 1 : 0;
    }
    thick[0] = 0; // the background
    const double minRadius = std::max(2.0, std::min(lab.rows, lab.cols) / 150.0);
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (radius[std::size_t(i)] >= minRadius && thick[std::size_t(i)] > thick[std::size_t(best)])
            best = i;
    }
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
    if (longSide < 2.5f * shortSide) {
        cv::Mat inner;
        cv::distanceTransform(core, inner, cv::DIST_L2, 3);
        inner = inner > float(grow);
        const cv::Point2f across = bandDirection(lab, inner);
        std::vector<BodyBox> ways;
        if (across.x != 0 || across.y != 0)
            ways.push_back(boxAlong(points, across));
        ways.push_back(boxAlong(points, extent.axis));
        ways.push_back(boxAlong(points, {-extent.axis.y, extent.axis.x}));
        ways.erase(std::remove_if(ways.begin(), ways.end(),
                                  [](const BodyBox& b) { return b.length <= 0; }),
                   ways.end());
        if (!ways.empty()) {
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
    }
    return boxAlong(points, extent.axis);
}

namespace {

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
    BodyBox box = boxAlong(best.points, best.along);
    if (box.length > 0)
        box.length += CapsLength * box.width;
    return box;
}

} // namespace photo::detail
