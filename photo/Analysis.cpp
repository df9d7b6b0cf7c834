// SPDX-License-Identifier: GPL-3.0-or-later
#include "Analysis.h"

#include "Bands.h"
#include "Body.h"
#include "Lab.h"
#include "Profile.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace photo::detail {

namespace {

// The body is looked for in a copy at most this many pixels on its longer side: enough
// for the outline, and the bands are read from the full-size photo afterwards.
constexpr int WorkingSide = 800;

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
    const BodyBox box = findBody(lab, out.background);
    if (box.length <= 0)
        return out;
    out.body = bodyOf(box, 1.0 / scale);

    const std::vector<Lab> profile = profileOf(straighten(rgb, out.body));
    out.bodyColour = dominantColour(profile);
    out.bands = findBands(profile, out.bodyColour, out.background);
    return out;
}

} // namespace photo::detail
