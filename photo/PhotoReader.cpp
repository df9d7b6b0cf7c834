// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's one entry: refuses what is too large or holds no pixels, finds the body
// and its bands (Analysis), reads the body's strip as a sequence of bands (Sequence) and
// ranks the band sets it gives, or, where it reads none, the bands found with their
// colours named by the colour model (ColourModel, Candidates).
// Where the photo suggests two outlines of the body, the one read with more certainty
// stands.
// Whatever goes wrong inside is an answer, never an exception: a photo the reader cannot
// make sense of has no resistor in it.
#include "PhotoReader.h"

#include "Analysis.h"
#include "Candidates.h"
#include "ColourModel.h"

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
        return readBands(image);
    } catch (...) { // OpenCV's own exceptions, or memory running out
        return reading;
    }
}

} // namespace photo
