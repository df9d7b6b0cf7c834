// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profile.h"

#include "Lab.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace photo::detail {

// Turns the body's outline in the photo into one colour per column along its axis. The cut-out
// strip runs from body.from at column 0 to body.to at the right edge. The trimmed averages over
// its columns need the strip as three-channel float CIELab, so the conversion comes between the
// two steps. The profile then votes for its own dominant colour, using the same
// lightness-discounted distance. No state is kept between calls.
cv::Mat straighten(const cv::Mat& rgb, const Body& body, int maxLength)
{
    const double dx = body.to.x - body.from.x, dy = body.to.y - body.from.y;
    const double length = std::hypot(dx, dy);
    const int columns = std::clamp(int(std::lround(length)), 16, maxLength);
    // Scaled like the columns, so proportions hold: a body 720 long and 180 wide, capped at 360
    // columns, gets 90 rows.
    const int rows = std::clamp(int(std::lround(body.width * columns / length)), 6, columns);
    const double ux = dx / length, uy = dy / length; // along the axis
    const double vx = -uy, vy = ux;                  // across it
    const double w = body.width;
    // Strip corners (0,0), (columns,0), (0,rows) in photo coordinates.
    const cv::Point2f src[3] = {
        cv::Point2f(float(body.from.x - vx * w / 2), float(body.from.y - vy * w / 2)),
        cv::Point2f(float(body.to.x - vx * w / 2), float(body.to.y - vy * w / 2)),
        cv::Point2f(float(body.from.x + vx * w / 2), float(body.from.y + vy * w / 2))};
    const cv::Point2f dst[3] = {cv::Point2f(0, 0), cv::Point2f(float(columns), 0),
                                cv::Point2f(0, float(rows))};
    cv::Mat strip;
    // The matrix already maps strip points to photo points; without WARP_INVERSE_MAP it would be
    // inverted first.
    cv::warpAffine(rgb, strip, cv::getAffineTransform(dst, src), {columns, rows},
                   cv::INTER_AREA | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return strip;
}

std::vector<Lab> profileOf(const cv::Mat& stripLab)
{
    const int top = stripLab.rows * 15 / 100;
    // Forty rows leave rows 6 to 33; six rows give top 0, so all are used.
    const int bottom = std::max(top + 1, stripLab.rows - top);
    std::vector<cv::Vec3f> column;
    std::vector<Lab> profile(std::size_t(stripLab.cols));
    for (int x = 0; x < stripLab.cols; ++x) {
        column.clear();
        for (int y = top; y < bottom; ++y)
            column.push_back(stripLab.at<cv::Vec3f>(y, x));
        std::sort(column.begin(), column.end(),
                  [](const cv::Vec3f& p, const cv::Vec3f& q) { return p[0] < q[0]; });
        // The darkest fifth is edge shadow, the brightest third highlight.
        const std::size_t from = column.size() / 5;
        // Of 28 sorted samples, numbers 5 to 17 are averaged; a single sample still gives the
        // range 0 to 1.
        const std::size_t to = std::max(from + 1, column.size() * 2 / 3);
        cv::Vec3f sum(0, 0, 0);
        for (std::size_t k = from; k < to; ++k)
            sum += column[k];
        sum *= 1.0f / float(to - from);
        profile[std::size_t(x)] = {sum[0], sum[1], sum[2]};
    }
    return profile;
}

float colourDistance(const Lab& p, const Lab& q)
{
    // A lightness gap of 10 counts as 6, within dominantColour's radius of 7, while 10 in a or b
    // falls outside it.
    const float dL = (p.L - q.L) * 0.6f, da = p.a - q.a, db = p.b - q.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

Lab dominantColour(const std::vector<Lab>& profile)
{
    if (profile.empty())
        return {};
    const float near = 7.f;
    std::size_t best = 0;
    int bestCount = -1;
    // Limits the candidates, not the votes: 360 columns try every third one, each against the
    // whole profile.
    const std::size_t step = std::max<std::size_t>(1, profile.size() / 120);
    for (std::size_t i = 0; i < profile.size(); i += step) {
        int count = 0;
        for (const Lab& q : profile)
            count += colourDistance(profile[i], q) < near ? 1 : 0;
        // On a tie the earlier column stays.
        if (count > bestCount) {
            bestCount = count;
            best = i;
        }
    }
    Lab sum;
    int n = 0;
    for (const Lab& q : profile) {
        if (colourDistance(profile[best], q) < near) {
            sum.L += q.L;
            sum.a += q.a;
            sum.b += q.b;
            ++n;
        }
    }
    return {sum.L / float(n), sum.a / float(n), sum.b / float(n)};
}

} // namespace photo::detail
