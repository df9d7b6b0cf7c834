// SPDX-License-Identifier: GPL-3.0-or-later
#include "Analysis.h"

#include "Background.h"
#include "Bands.h"
#include "Body.h"
#include "Lab.h"
#include "Profile.h"
#include "Slices.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace photo::detail {

namespace {

// The body is looked for in a copy at most this many pixels on its longer side: enough
// for the outline, and the bands are read from the full-size photo afterwards.
constexpr int WorkingSide = 800;
// A smaller photo (a part cut out around one resistor) is read enlarged to this many
// pixels on its longer side, as the close views the models were fitted to were.
constexpr int LeastSide = 400;

// The colour model was fitted to bodies about this light (the training photos' median):
// each strip is lit to it, in linear light, before its colours are read, so that a dim
// photo and an over-exposed one read like the photos the model knows.
constexpr float BodyLightness = 43.f;
constexpr float MinGain = 0.25f, MaxGain = 4.f;

// Two outlines this close (a share of the body's length; for the axes, the sine of the
// angle between them) are one.
constexpr float SameOutline = 0.05f;

float luminance(float L)
{
    return std::pow((L + 16.f) / 116.f, 3.f);
}

float gainFor(const Lab& body)
{
    return std::clamp(luminance(BodyLightness) / std::max(luminance(body.L), 1e-4f), MinGain,
                      MaxGain);
}

// A CIELab colour as it looks with the light gain times as strong (no clipping).
Lab lit(const Lab& c, float gain)
{
    const float k = std::cbrt(gain);
    return {k * (c.L + 16.f) - 16.f, k * c.a, k * c.b};
}

// The bands along one outline of the body.
Analysis analysed(const cv::Mat& rgb, const BodyBox& box, double scale, const Lab& background)
{
    Analysis out;
    out.background = background;
    out.body = bodyOf(box, 1.0 / scale);

    const cv::Mat strip = straighten(rgb, out.body);
    std::vector<Lab> profile = profileOf(labOf(strip));
    const float gain = gainFor(dominantColour(profile));
    // Bands are cut from the strip darkened to the usual light, never from one lightened
    // to it: lightening a dim photo lifts its noise over the band threshold.
    if (gain < 1.f) {
        profile = profileOf(labOf(strip, gain));
        out.background = lit(out.background, gain);
    }
    out.bodyColour = dominantColour(profile);
    out.bands = findBands(profile, out.bodyColour, out.background);
    cv::resize(relit(strip, gain), out.strip, {StripColumns, StripRows}, 0, 0, cv::INTER_AREA);
    if (gain > 1.f) {
        const std::vector<Lab> lighter = profileOf(labOf(strip, gain));
        out.bodyColour = dominantColour(lighter);
        colourBands(out.bands, lighter);
    }
    return out;
}

// A body found in a photo enlarged by a factor, where it lies in the photo itself.
Body shrunk(Body body, double factor)
{
    const auto shrink = [factor](Point& p) {
        p.x /= factor;
        p.y /= factor;
    };
    for (Point& corner : body.corners)
        shrink(corner);
    shrink(body.from);
    shrink(body.to);
    body.width /= factor;
    return body;
}

// Whether two outlines are the same body to within a few per cent of its length.
bool alike(const BodyBox& a, const BodyBox& b)
{
    const float d = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y);
    const float tolerance = SameOutline * std::max(a.length, b.length);
    return d < tolerance && std::abs(a.length - b.length) < tolerance &&
           std::abs(a.width - b.width) < tolerance &&
           std::abs(a.axis.x * b.axis.y - a.axis.y * b.axis.x) < SameOutline;
}

} // namespace

std::vector<Analysis> analyses(const Image& image)
{
    cv::Mat rgb(image.height, image.width, CV_8UC3, const_cast<std::uint8_t*>(image.rgb),
                std::size_t(image.stride));
    const double enlarged = std::max(1.0, double(LeastSide) / std::max(image.width, image.height));
    if (enlarged > 1.0) {
        cv::Mat larger;
        cv::resize(rgb, larger, {}, enlarged, enlarged, cv::INTER_CUBIC);
        rgb = larger;
    }
    const double scale = std::min(1.0, double(WorkingSide) / std::max(rgb.cols, rgb.rows));
    cv::Mat working = rgb;
    if (scale < 1.0)
        cv::resize(rgb, working, {}, scale, scale, cv::INTER_AREA);
    const cv::Mat lab = labOf(working);
    // The body as it stands out from the border's typical colour, and, where the border
    // shows more than one colour (a cloth half covered by foil), from all of them; as
    // pieces side by side across it, where only its bands stand out or dark bands cut it
    // into slices;
    const std::vector<Lab> colours = borderColours(lab);
    const Lab background = colours.front();
    const Pieces pieces = piecesOf(lab, {background});
    std::vector<BodyBox> boxes{findBody(lab, pieces)};
    if (colours.size() > 1)
        boxes.push_back(findBody(lab, piecesOf(lab, colours)));
    boxes.push_back(stackedBody(pieces));
    // and, where the body fills the photo and what was taken for it is one of its bands,
    // at right angles through that band.
    for (std::size_t i = 0, found = boxes.size(); i < found; ++i)
        boxes.push_back(bodyAcrossBand(boxes[i], working.size()));
    std::vector<Analysis> out;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].length <= 0 || (i > 0 && boxes[0].length > 0 && alike(boxes[0], boxes[i])))
            continue;
        out.push_back(analysed(rgb, boxes[i], scale, background));
        if (enlarged > 1.0)
            out.back().body = shrunk(out.back().body, enlarged);
    }
    if (out.empty()) {
        out.emplace_back();
        out.back().background = background;
    }
    return out;
}

Analysis analyse(const Image& image)
{
    return analyses(image).front();
}

} // namespace photo::detail
