// SPDX-License-Identifier: GPL-3.0-or-later
#include "Body.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace photo::detail {

namespace {

float median(std::vector<float>& v)
{
    if (v.empty())
        return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// How far each pixel is from the background: lightness counts half, since shading
// changes it on the background itself.
cv::Mat distanceFrom(const cv::Mat& lab, const Lab& bg)
{
    cv::Mat d(lab.size(), CV_32F);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        auto* q = d.ptr<float>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const float dL = (p[x][0] - bg.L) * 0.5f, da = p[x][1] - bg.a, db = p[x][2] - bg.b;
            q[x] = std::sqrt(dL * dL + da * da + db * db);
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
    const double floor = 2.0 * 10.0;
    if (otsu < floor)
        cv::threshold(d8, mask, floor, 255, cv::THRESH_BINARY);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    return mask;
}

} // namespace

Lab borderColour(const cv::Mat& lab)
{
    const int frame = std::max(1, std::min(lab.rows, lab.cols) / 40);
    std::vector<float> ch[3];
    auto take = [&](const cv::Vec3f& p) {
        for (int c = 0; c < 3; ++c)
            ch[c].push_back(p[c]);
    };
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        if (y < frame || y >= lab.rows - frame) {
            for (int x = 0; x < lab.cols; ++x)
                take(p[x]);
            continue;
        }
        for (int x = 0; x < frame && x < lab.cols; ++x) {
            take(p[x]);
            take(p[lab.cols - 1 - x]);
        }
    }
    return {median(ch[0]), median(ch[1]), median(ch[2])};
}

cv::RotatedRect findBody(const cv::Mat& lab, const Lab& background)
{
    const cv::Mat mask = foreground(distanceFrom(lab, background));
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    cv::Mat inside;
    cv::distanceTransform(mask, inside, cv::DIST_L2, 3);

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
    cv::Mat core = (labels == best) & (inside >= 0.4f * r);
    const int grow = std::max(1, int(std::lround(0.4 * r)));
    cv::dilate(core, core,
               cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * grow + 1, 2 * grow + 1}));
    core &= (labels == best);
    std::vector<cv::Point> points;
    cv::findNonZero(core, points);
    if (points.size() < 20)
        return {};
    cv::RotatedRect rect = cv::minAreaRect(points);
    const double longSide = std::max(rect.size.width, rect.size.height);
    const double shortSide = std::min(rect.size.width, rect.size.height);
    if (shortSide < 3 || longSide < 1.6 * shortSide || longSide > 12 * shortSide)
        return {};
    return rect;
}

} // namespace photo::detail
