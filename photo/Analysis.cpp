// SPDX-License-Identifier: GPL-3.0-or-later
#include "Analysis.h"

#include "Bands.h"
#include "Body.h"
#include "Profile.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace photo::detail {

namespace {

// The body is looked for in a copy at most this many pixels on its longer side: enough
// for the outline, and the bands are read from the full-size photo afterwards.
constexpr int WorkingSide = 800;

cv::Mat labOf(const cv::Mat& rgb)
{
    cv::Mat f, lab;
    rgb.convertTo(f, CV_32FC3, 1.0 / 255.0);
    cv::cvtColor(f, lab, cv::COLOR_RGB2Lab);
    return lab;
}

Body bodyOf(const cv::RotatedRect& rect, double toPhoto)
{
    Body body;
    cv::Point2f p[4];
    rect.points(p);
    for (int i = 0; i < 4; ++i)
        body.corners[std::size_t(i)] = {p[i].x * toPhoto, p[i].y * toPhoto};
    // The axis joins the middles of the two short sides.
    const auto side = [&](int i) {
        return std::hypot(p[(i + 1) % 4].x - p[i].x, p[(i + 1) % 4].y - p[i].y);
    };
    const int s = side(0) < side(1) ? 0 : 1; // a short side: p[s]..p[s+1]
    const cv::Point2f a = (p[s] + p[s + 1]) * 0.5f, b = (p[s + 2] + p[(s + 3) % 4]) * 0.5f;
    body.from = {a.x * toPhoto, a.y * toPhoto};
    body.to = {b.x * toPhoto, b.y * toPhoto};
    body.width = std::min(side(0), side(1)) * toPhoto;
    body.found = true;
    return body;
}

} // namespace

Analysis analyse(const Image& image)
{
    Analysis out;
    const cv::Mat rgb(image.height, image.width, CV_8UC3, const_cast<std::uint8_t*>(image.rgb),
                      std::size_t(image.stride));
    const double scale = std::min(1.0, double(WorkingSide) / std::max(image.width, image.height));
    cv::Mat working = rgb;
    if (scale < 1.0)
        cv::resize(rgb, working, {}, scale, scale, cv::INTER_AREA);
    const cv::Mat lab = labOf(working);
    out.background = borderColour(lab);
    const cv::RotatedRect rect = findBody(lab, out.background);
    if (rect.size.area() <= 0)
        return out;
    out.body = bodyOf(rect, 1.0 / scale);

    const std::vector<Lab> profile = profileOf(straighten(rgb, out.body));
    out.bodyColour = dominantColour(profile);
    out.bands = findBands(profile, out.bodyColour, out.background);
    return out;
}

} // namespace photo::detail
