// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's one entry: refuses what is too large or holds no pixels, finds the body
// and its bands (Analysis), reads the body's strip as a sequence of bands (Sequence) and
// ranks the band sets it gives, or, where it reads none, the bands found with their
// colours named by the colour model (ColourModel, Candidates).
// Where the photo suggests two outlines of the body, the one read with more certainty
// stands; where the body is small in the photo and not read for sure, the part around it
// is read again, enlarged as the close views the models learned from were.
// Whatever goes wrong inside is an answer, never an exception: a photo the reader cannot
// make sense of has no resistor in it.
#include "PhotoReader.h"

#include "Analysis.h"
#include "Candidates.h"
#include "ColourModel.h"

#include <algorithm>
#include <cmath>

namespace photo {

namespace {

bool usable(const Image& image)
{
    return image.width > 0 && image.height > 0 && image.rgb &&
           image.stride >= std::ptrdiff_t(image.width) * 3;
}

FoundResistor resistorOf(const detail::Analysis& a, const detail::Ranked& ranked)
{
    FoundResistor r;
    r.outline = a.body.corners;
    r.axisFrom = ranked.reversed ? a.body.to : a.body.from;
    r.axisTo = ranked.reversed ? a.body.from : a.body.to;
    for (double centre : ranked.centres)
        r.bands.push_back(ranked.reversed ? 1 - centre : centre);
    if (ranked.centres.empty()) {
        for (const detail::Band& b : a.bands)
            r.bands.push_back((b.begin + b.end) / 2);
    }
    return r;
}

Reading readBands(const Image& image)
{
    Reading reading;
    const std::vector<detail::Analysis> outlines = detail::analyses(image);
    detail::RankedOutline best = detail::rankLikeliest(outlines);
    if (best.outline == outlines.size())
        return reading;
    reading.resistor = resistorOf(outlines[best.outline], best.ranked);
    reading.candidates = std::move(best.ranked.candidates);
    reading.failure = reading.candidates.empty() ? Failure::BandsUnclear : Failure::None;
    return reading;
}

// A second, closer look is taken where the body's box, widened by Margin of its size on
// each side, covers at most SmallBody of the photo, and the best reading is less sure
// than Sure.
constexpr double SmallBody = 0.25;
constexpr double Margin = 0.10;
constexpr double Sure = 0.9;

double sureness(const Reading& reading)
{
    return reading.candidates.empty() ? 0 : reading.candidates.front().probability;
}

struct Part {
    Image image; // no pixels where there is no part to look at
    int left = 0;
    int top = 0;
};

// The part of the photo around the body found, if the body is small in it.
Part partAround(const Image& image, const FoundResistor& resistor)
{
    double x0 = image.width, y0 = image.height, x1 = 0, y1 = 0;
    for (const Point& p : resistor.outline) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const double mx = (x1 - x0) * Margin, my = (y1 - y0) * Margin;
    const int left = std::max(0, int(x0 - mx)), top = std::max(0, int(y0 - my));
    const int right = std::min(image.width, int(std::ceil(x1 + mx)));
    const int bottom = std::min(image.height, int(std::ceil(y1 + my)));
    Part part;
    if (right <= left || bottom <= top ||
        double(right - left) * (bottom - top) > SmallBody * image.width * image.height)
        return part;
    part.image.width = right - left;
    part.image.height = bottom - top;
    part.image.stride = image.stride;
    part.image.rgb = image.rgb + std::ptrdiff_t(top) * image.stride + std::ptrdiff_t(left) * 3;
    part.left = left;
    part.top = top;
    return part;
}

Reading closerLook(const Image& image, Reading first)
{
    if (first.failure == Failure::NoResistor || sureness(first) >= Sure)
        return first;
    const Part part = partAround(image, first.resistor);
    if (!part.image.rgb)
        return first;
    Reading second = readBands(part.image);
    if (sureness(second) <= sureness(first))
        return first;
    return movedBy(std::move(second), part.left, part.top);
}

} // namespace

Reading read(const Image& image)
{
    Reading reading;
    if (std::int64_t(image.width) * image.height > MaxPixels) {
        reading.failure = Failure::TooLarge;
        return reading;
    }
    if (!usable(image))
        return reading;
    try {
        return closerLook(image, readBands(image));
    } catch (...) { // OpenCV's own exceptions, or memory running out
        return reading;
    }
}

} // namespace photo
