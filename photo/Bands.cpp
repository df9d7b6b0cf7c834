// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bands.h"

#include "Profile.h"

#include <algorithm>
#include <cmath>

namespace photo::detail {

namespace {

// The outline often reaches past the body onto its rounded ends and the leads, whose
// shading looks like a band: nothing this near either end (a share of the length) is
// taken for one (three bands left are also read as four with an unseen gold band).
constexpr double EndMargin = 0.10;

// How far a band read may lie from its middle, as a share of the length: about one
// band's width.
constexpr double MarkReach = 0.06;

struct Run {
    int begin; // first column
    int end;   // past the last column
    int width() const { return end - begin; }
};

// Each column's distance from the body's colour; columns that look like the background
// (the outline reaching past the body's ends) count as body.
std::vector<float> contrastOf(const std::vector<Lab>& profile, const Lab& body,
                              const Lab& background)
{
    std::vector<float> d(profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        d[i] = colourDistance(profile[i], body);
        if (colourDistance(profile[i], background) < 0.5f * d[i])
            d[i] = 0;
    }
    std::vector<float> smooth = d; // median of three: one odd column is no band edge
    for (std::size_t i = 1; i + 1 < d.size(); ++i) {
        float v[3] = {d[i - 1], d[i], d[i + 1]};
        std::sort(v, v + 3);
        smooth[i] = v[1];
    }
    return smooth;
}

std::vector<Run> runsAbove(const std::vector<float>& d, float threshold, int margin)
{
    std::vector<Run> runs;
    const int n = int(d.size());
    for (int x = margin; x < n - margin; ++x) {
        if (d[std::size_t(x)] <= threshold)
            continue;
        if (!runs.empty() && runs.back().end == x)
            runs.back().end = x + 1;
        else
            runs.push_back({x, x + 1});
    }
    return runs;
}

std::vector<Run> mergeAndPrune(std::vector<Run> runs, int gap, int minWidth)
{
    std::vector<Run> merged;
    for (const Run& r : runs) {
        if (!merged.empty() && r.begin - merged.back().end <= gap)
            merged.back().end = r.end;
        else
            merged.push_back(r);
    }
    merged.erase(std::remove_if(merged.begin(), merged.end(),
                                [&](const Run& r) { return r.width() < minWidth; }),
                 merged.end());
    return merged;
}

float step(const std::vector<Lab>& profile, int x, int reach)
{
    return colourDistance(profile[std::size_t(x - reach)], profile[std::size_t(x + reach)]);
}

// A run much wider than the typical band is split where its colour changes most.
std::vector<Run> splitWide(const std::vector<Run>& runs, const std::vector<Lab>& profile,
                           float threshold, int minWidth)
{
    if (runs.size() < 2)
        return runs;
    std::vector<int> widths;
    for (const Run& r : runs)
        widths.push_back(r.width());
    std::nth_element(widths.begin(), widths.begin() + std::ptrdiff_t(widths.size() / 2),
                     widths.end());
    const int typical = widths[widths.size() / 2];
    std::vector<Run> out;
    for (const Run& r : runs) {
        const int reach = std::max(1, minWidth / 2);
        int at = -1;
        float best = threshold;
        if (r.width() >= std::max(2 * minWidth, typical * 17 / 10)) {
            for (int x = r.begin + minWidth; x < r.end - minWidth; ++x) {
                const float s = step(profile, x, reach);
                if (s > best) {
                    best = s;
                    at = x;
                }
            }
        }
        if (at < 0) {
            out.push_back(r);
        } else {
            out.push_back({r.begin, at});
            out.push_back({at, r.end});
        }
    }
    return out;
}

Lab meanColour(const std::vector<Lab>& profile, int from, int to)
{
    Lab sum;
    for (int x = from; x < to; ++x) {
        const Lab& p = profile[std::size_t(x)];
        sum.L += p.L;
        sum.a += p.a;
        sum.b += p.b;
    }
    const float n = float(std::max(to - from, 1));
    return {sum.L / n, sum.a / n, sum.b / n};
}

Band bandOf(const Run& r, const std::vector<Lab>& profile, const std::vector<float>& d)
{
    const int inset = r.width() / 5;
    const int from = r.begin + inset, to = r.end - inset;
    float contrast = 0;
    for (int x = from; x < to; ++x)
        contrast += d[std::size_t(x)];
    const double length = double(profile.size());
    return {r.begin / length, r.end / length, meanColour(profile, from, to),
            contrast / float(std::max(to - from, 1))};
}

} // namespace

void colourBands(std::vector<Band>& bands, const std::vector<Lab>& profile)
{
    const double n = double(profile.size());
    for (Band& b : bands) {
        const Run r{int(std::lround(b.begin * n)), int(std::lround(b.end * n))};
        const int inset = r.width() / 5;
        b.colour = meanColour(profile, r.begin + inset, r.end - inset);
    }
}

std::vector<Band> findBands(const std::vector<Lab>& profile, const Lab& bodyColour,
                            const Lab& background)
{
    const int n = int(profile.size());
    if (n < 16)
        return {};
    const std::vector<float> d = contrastOf(profile, bodyColour, background);
    std::vector<float> sorted = d;
    std::nth_element(sorted.begin(), sorted.begin() + n / 3, sorted.end());
    const float threshold = std::max(7.f, 2.2f * sorted[std::size_t(n / 3)]);
    const int minWidth = std::max(2, n * 15 / 1000);
    std::vector<Run> runs = runsAbove(d, threshold, std::max(1, int(n * EndMargin)));
    runs = mergeAndPrune(runs, std::max(1, n / 80), minWidth);
    runs = splitWide(runs, profile, threshold, minWidth);

    std::vector<Band> bands;
    for (const Run& r : runs)
        bands.push_back(bandOf(r, profile, d));
    // More than six: the weakest are glare or shadow.
    while (bands.size() > 6) {
        auto weakest =
            std::min_element(bands.begin(), bands.end(),
                             [](const Band& p, const Band& q) { return p.contrast < q.contrast; });
        bands.erase(weakest);
    }
    return bands;
}

namespace {

// The contrast-weighted middle (a share of the length) of the profile's columns first to
// last - 1 that stand out from the body's colour at least half as much as the most of them;
// where none stands out, fallback.
double middleOfColour(const std::vector<Lab>& profile, const Lab& bodyColour, int first, int last,
                      double fallback)
{
    std::vector<float> d;
    for (int x = first; x < last; ++x)
        d.push_back(colourDistance(profile[std::size_t(x)], bodyColour));
    const float most = d.empty() ? 0.f : *std::max_element(d.begin(), d.end());
    double weight = 0, sum = 0;
    for (int x = first; x < last; ++x) {
        const double w = std::max(0.f, d[std::size_t(x - first)] - most / 2);
        weight += w;
        sum += w * (x + 0.5);
    }
    return weight > 0 ? sum / weight / double(profile.size()) : fallback;
}

} // namespace

std::vector<double> centredOnColour(const std::vector<double>& centres,
                                    const std::vector<Lab>& profile, const Lab& bodyColour)
{
    const int n = int(profile.size());
    std::vector<double> out = centres;
    for (std::size_t k = 0; k < centres.size() && n > 0; ++k) {
        const double c = centres[k];
        double from = c - MarkReach, to = c + MarkReach;
        for (double other : centres) {
            if (other < c)
                from = std::max(from, (other + c) / 2);
            else if (other > c)
                to = std::min(to, (other + c) / 2);
        }
        const int first = std::clamp(int(std::floor(from * n)), 0, n);
        const int last = std::clamp(int(std::ceil(to * n)), first, n);
        out[k] = middleOfColour(profile, bodyColour, first, last, c);
    }
    return out;
}

} // namespace photo::detail
