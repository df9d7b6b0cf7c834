// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's one entry: refuses what is too large or holds no pixels, finds the body
// and its bands (Analysis), reads the body's strip as a sequence of bands (Sequence) and
// ranks the band sets it gives, or, where it reads none, the bands found with their
// colours named by the colour model (ColourModel, Candidates).
// Where a resistor finder (Finder) points out a resistor small in the photo, the part
// around it is read as a close view; otherwise the photo is read whole. Where the photo
// suggests two outlines of the body, the one read with more certainty stands; where the
// body is small in the photo and not read for sure, the part around it is read again,
// enlarged as the close views the models learned from were.
// Whatever goes wrong inside is an answer, never an exception: a photo the reader cannot
// make sense of has no resistor in it.
#include "PhotoReader.h"

#include "Analysis.h"
#include "Bands.h"
#include "Candidates.h"
#include "ColourModel.h"
#include "Finder.h"
#include "Lab.h"
#include "Profile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace photo {

namespace {

bool usable(const Image& image)
{
    return image.width > 0 && image.height > 0 && image.rgb &&
           image.stride >= std::ptrdiff_t(image.width) * 3;
}

// Each candidate's bands moved from along the body onto the axis the reading reports,
// which runs from the end the best reads first, and onto the middle of their colour.
void placeBands(std::vector<Candidate>& candidates, const detail::Analysis& a, bool reversed)
{
    const std::vector<detail::Lab> profile =
        a.strip.empty() ? std::vector<detail::Lab>{} : detail::profileOf(detail::labOf(a.strip));
    for (Candidate& c : candidates) {
        c.bands = detail::centredOnColour(c.bands, profile, a.bodyColour);
        for (double& centre : c.bands)
            centre = reversed ? 1 - centre : centre;
    }
}

FoundResistor resistorOf(const detail::Analysis& a, const detail::Ranked& ranked)
{
    FoundResistor r;
    r.outline = a.body.corners;
    r.axisFrom = ranked.reversed ? a.body.to : a.body.from;
    r.axisTo = ranked.reversed ? a.body.from : a.body.to;
    if (!ranked.candidates.empty()) {
        r.bands = ranked.candidates.front().bands;
    } else {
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
    placeBands(best.ranked.candidates, outlines[best.outline], best.ranked.reversed);
    reading.resistor = resistorOf(outlines[best.outline], best.ranked);
    reading.candidates = std::move(best.ranked.candidates);
    reading.failure = reading.candidates.empty() ? Failure::BandsUnclear : Failure::None;
    return reading;
}

// A part of the photo is read on its own where a box around the resistor, widened by
// Margin of its size on each side, covers at most SmallBody of the photo; around the
// body's own outline only where its reading is less sure than Sure.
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

// The part of the photo inside a box widened by Margin of its size on each side, if it
// covers at most SmallBody of the photo.
Part partAround(const Image& image, double x0, double y0, double x1, double y1)
{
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
    return partAround(image, x0, y0, x1, y1);
}

// A part of the photo read on its own, moved back into the photo; no reading where there
// is no part.
std::optional<Reading> readPart(const Part& part)
{
    if (!part.image.rgb)
        return std::nullopt;
    return movedBy(readBands(part.image), part.left, part.top);
}

Reading surer(Reading first, std::optional<Reading> second)
{
    if (!second || sureness(*second) <= sureness(first))
        return first;
    return std::move(*second);
}

Reading closerLook(const Image& image, Reading first)
{
    if (first.failure == Failure::NoResistor || sureness(first) >= Sure)
        return first;
    return surer(std::move(first), readPart(partAround(image, first.resistor)));
}

// The finder's box around a resistor: the one it is surest of, or, of those it is nearly as
// sure of, the largest, so that of several resistors the largest is read. Where it is
// less sure than FoundSure of any, it has found none.
constexpr double FoundSure = 0.5;
constexpr double NearlyAsSure = 0.5; // of the surest box's score

double area(const detail::FoundBox& b)
{
    return (b.right - b.left) * (b.bottom - b.top);
}

std::optional<detail::FoundBox> chosenBox(const Image& image)
{
    const std::vector<detail::FoundBox> boxes =
        detail::findResistors(image, NearlyAsSure * FoundSure);
    if (boxes.empty() || boxes.front().score < FoundSure)
        return std::nullopt;
    detail::FoundBox chosen = boxes.front();
    for (const detail::FoundBox& b : boxes) {
        if (b.score >= NearlyAsSure * boxes.front().score && area(b) > area(chosen))
            chosen = b;
    }
    return chosen;
}

// Where the finder sees a resistor small in the photo, that part is read as a close view:
// in a photo of a desk or a breadboard the body's own outline takes the board, a lead or
// the desk's edge for the body far more often than the finder does. Where it sees none,
// or one that fills much of the photo, or the part shows no bands, the photo is read
// whole.
Reading readPhoto(const Image& image)
{
    if (const std::optional<detail::FoundBox> box = chosenBox(image)) {
        std::optional<Reading> part =
            readPart(partAround(image, box->left, box->top, box->right, box->bottom));
        if (part && !part->candidates.empty())
            return std::move(*part);
    }
    return closerLook(image, readBands(image));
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
        return readPhoto(image);
    } catch (...) { // OpenCV's own exceptions, or memory running out
        return reading;
    }
}

} // namespace photo
