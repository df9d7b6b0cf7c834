// SPDX-License-Identifier: GPL-3.0-or-later
#include "Candidates.h"

#include "Answer.h"
#include "BandRoles.h"
#include "Calibration.h"
#include "ColourTable.h"
#include "Lab.h"
#include "Priors.h"
#include "Sequence.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace photo::detail {

namespace {

// Log weights of the ways the bands found are read, set by hand.
constexpr double DroppedEndBand = -2.5;   // a band at one end taken for glare and left out
constexpr double DroppedInnerBand = -3.5; // a band between others left out
constexpr double ThreeBands = -1.5;       // a part without tolerance band is rare today
constexpr double MissingTolerance = -0.5; // a tolerance band taken to be there unseen
constexpr double Unlikely = 7.0;          // log odds below a band's best colour not tried
constexpr int Choices = 4;                // colours tried for each band
constexpr double SequenceTemperature = 1.0;
constexpr double Negligible = 0.005; // a probability shown as 0 %

struct Reading {
    std::vector<int> colours;    // ColorIndex numbers 1..12
    std::vector<double> centres; // each band's centre, 0 at Body::from, 1 at Body::to
    double score;
};

std::vector<double> centresOf(const std::vector<Band>& bands, const std::vector<int>& order)
{
    std::vector<double> centres;
    for (int i : order)
        centres.push_back((bands[std::size_t(i)].begin + bands[std::size_t(i)].end) / 2);
    return centres;
}

// Where the tolerance band of three bands found would stand, had it shown: as far from
// the far end of the body as the first band read from its own end, and at least one and
// a half spacings past the last band read; inside the body.
Band missingToleranceBand(const std::vector<Band>& bands, bool atTo)
{
    const double c0 = (bands[0].begin + bands[0].end) / 2, c2 = (bands[2].begin + bands[2].end) / 2;
    const double step = (c2 - c0) / 2 * 1.5;
    const double centre =
        std::clamp(atTo ? std::max(1 - c0, c2 + step) : std::min(1 - c2, c0 - step), 0.02, 0.98);
    return {centre - 0.01, centre + 0.01, {}, 0};
}

// A colour set (ColorIndex numbers less one) read in a layout, if each colour may stand
// in its role there.
void addIfAllowed(const std::vector<int>& chosen, const std::vector<double>& centres, int layout,
                  double base, std::vector<Reading>& out)
{
    const std::vector<bandroles::Role> roles = rolesOf(layout);
    for (std::size_t k = 0; k < roles.size(); ++k) {
        if (!bandroles::allowed(colourcode::Colours[std::size_t(chosen[k])], roles[k]))
            return;
    }
    Reading r{{}, centres, base + usualness(chosen, roles, layout)};
    for (int c : chosen)
        r.colours.push_back(c + 1);
    out.push_back(std::move(r));
}

void enumerate(const std::vector<ColourPosterior>& posterior, const std::vector<int>& order,
               const std::vector<double>& centres, int layout, double base,
               std::vector<Reading>& out)
{
    const std::vector<bandroles::Role> roles = rolesOf(layout);
    std::vector<std::vector<int>> options(roles.size());
    for (std::size_t k = 0; k < roles.size(); ++k) {
        const ColourPosterior& p = posterior[std::size_t(order[k])];
        std::vector<int> allowed;
        for (int c = 0; c < 12; ++c) {
            if (bandroles::allowed(colourcode::Colours[std::size_t(c)], roles[k]))
                allowed.push_back(c);
        }
        std::sort(allowed.begin(), allowed.end(), [&](int a, int b) { return p[a] > p[b]; });
        allowed.resize(std::min<std::size_t>(allowed.size(), Choices));
        // Colours far less likely than the band's best allowed one add nothing but time.
        while (allowed.size() > 1 &&
               p[std::size_t(allowed.back())] < p[std::size_t(allowed[0])] - Unlikely)
            allowed.pop_back();
        options[k] = allowed;
    }
    std::vector<int> chosen(roles.size());
    std::function<void(std::size_t, double)> walk = [&](std::size_t k, double score) {
        if (k == roles.size()) {
            addIfAllowed(chosen, centres, layout, score, out);
            return;
        }
        for (int c : options[k]) {
            chosen[k] = c;
            walk(k + 1, score + posterior[std::size_t(order[k])][std::size_t(c)]);
        }
    };
    walk(0, base);
}

// A weight as a probability that means what it says (Calibration.h).
double calibrated(double w)
{
    const double p = std::clamp(w, 1e-9, 1 - 1e-9);
    const double z = calibration::Slope * std::log(p / (1 - p)) + calibration::Shift;
    return 1 / (1 + std::exp(-z));
}

// Whether a three-band set is an offered four-band set without its tolerance band: it
// would offer the same value again, where a runner-up of another value helps more.
bool repeatsWithoutTolerance(const std::vector<int>& colours, const std::vector<Candidate>& offered)
{
    return colours.size() == 3 &&
           std::any_of(offered.begin(), offered.end(), [&](const Candidate& c) {
               return c.colours.size() == 4 &&
                      std::equal(colours.begin(), colours.end(), c.colours.begin());
           });
}

// The readings' weights summed per colour set, tempered and normalised into shares; the
// best three that decode, none the same as one before it but for the tolerance band.
Ranked finish(const std::vector<Reading>& readings, double temperature)
{
    Ranked ranked;
    if (readings.empty())
        return ranked;

    // One weight per colour set, whichever way it was reached.
    const double top =
        std::max_element(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
            return a.score < b.score;
        })->score;
    std::map<std::vector<int>, std::pair<double, const Reading*>> sets;
    double total = 0;
    for (const Reading& r : readings) {
        const double w = std::exp((r.score - top) / temperature);
        auto& entry = sets[r.colours];
        if (!entry.second || r.score > entry.second->score)
            entry.second = &r;
        entry.first += w;
        total += w;
    }
    std::vector<std::pair<double, const Reading*>> sorted;
    for (const auto& [colours, entry] : sets)
        sorted.push_back(entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [weight, reading] : sorted) {
        if (ranked.candidates.size() == 3)
            break;
        if (repeatsWithoutTolerance(reading->colours, ranked.candidates))
            continue;
        std::optional<Candidate> c = answerFor(reading->colours);
        if (!c)
            continue;
        c->probability = weight / total;
        c->bands = reading->centres;
        if (ranked.candidates.empty()) {
            ranked.weight = weight / total;
            ranked.reversed = reading->centres.front() > reading->centres.back();
        }
        ranked.candidates.push_back(std::move(*c));
    }
    return ranked;
}

} // namespace

Ranked rank(const std::vector<Band>& bands, const std::vector<ColourPosterior>& colours)
{
    const int n = int(bands.size());
    if (n < 3)
        return {};
    std::vector<Reading> readings;
    // The bands read as they are, or with one or two left out as glare or shadow.
    for (unsigned dropped = 0; dropped < (1u << n); ++dropped) {
        std::vector<int> order;
        double base = 0;
        for (int i = 0; i < n; ++i) {
            if (dropped & (1u << i))
                base += i == 0 || i == n - 1 ? DroppedEndBand : DroppedInnerBand;
            else
                order.push_back(i);
        }
        const int layout = int(order.size());
        if (layout < 3 || n - layout > 2)
            continue;
        for (int way = 0; way < 2; ++way) {
            if (way == 1)
                std::reverse(order.begin(), order.end());
            const double orientation = orientationWeight(bands, order, layout);
            enumerate(colours, order, centresOf(bands, order), layout,
                      base + (layout == 3 ? ThreeBands : 0) + orientation, readings);
        }
    }
    // Three bands found are most often four with a tolerance band too faint to tell from
    // the body: gold, the usual one, is read in at the end the first band is not near.
    if (n == 3) {
        ColourPosterior gold;
        gold.fill(-1e9);
        gold[Gold] = 0;
        std::vector<ColourPosterior> withGold = colours;
        withGold.push_back(gold);
        for (int way = 0; way < 2; ++way) {
            std::vector<Band> withMissing = bands;
            withMissing.push_back(missingToleranceBand(bands, way == 0));
            const std::vector<int> real =
                way == 0 ? std::vector<int>{0, 1, 2} : std::vector<int>{2, 1, 0};
            std::vector<int> order = real;
            order.push_back(3);
            enumerate(withGold, order, centresOf(withMissing, order), 4,
                      MissingTolerance + orientationWeight(bands, real, 3), readings);
        }
    }
    return finish(readings, colourtable::CandidateTemperature);
}

namespace {

// A colour set read along the strip, and the same set with a grey band taken for silver
// where silver may stand (addIfAllowed keeps only those), as likely. A silver band has no
// colour of its own: lit from the side it is a light grey, and the networks, which saw few
// silver bands while learning, read it grey in most photos of one. So a band read grey
// tells grey from silver not at all; what is usual on a resistor (Priors.h) does: a
// multiplier of 10^8 Ω is a silver one read grey far more often than a part that size.
void addSequenceReading(const std::vector<int>& chosen, const std::vector<double>& centres,
                        int layout, double base, std::vector<Reading>& out)
{
    addIfAllowed(chosen, centres, layout, base, out);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (chosen[k] != Grey)
            continue;
        std::vector<int> silver = chosen;
        silver[k] = Silver;
        addIfAllowed(silver, centres, layout, base, out);
    }
}

// Every reading of the band sets one network finds likeliest along the strip.
std::vector<Reading> sequenceReadings(const ColumnScores& scores)
{
    std::vector<Reading> readings;
    for (const Sequence& seq : likeliestSequences(scores)) {
        const int n = int(seq.colours.size());
        if (n < 3 || n > 6)
            continue;
        const std::vector<double> centres = bandCentres(scores, seq.colours);
        std::vector<Band> bands;
        for (double c : centres)
            bands.push_back({c, c, {}, 0});
        for (int way = 0; way < 2; ++way) {
            std::vector<int> order(std::size_t(n), 0);
            for (int i = 0; i < n; ++i)
                order[std::size_t(i)] = way == 0 ? i : n - 1 - i;
            std::vector<int> chosen;
            for (int i : order)
                chosen.push_back(seq.colours[std::size_t(i)] - 1);
            const double base =
                seq.logProbability + orientationWeight(bands, order, n) + (n == 3 ? ThreeBands : 0);
            addSequenceReading(chosen, centresOf(bands, order), n, base, readings);
            if (n == 3) {
                // A tolerance band too faint for the network: gold, read in at the far end.
                std::vector<Band> withMissing = bands;
                withMissing.push_back(missingToleranceBand(bands, way == 0));
                order.push_back(3);
                chosen.push_back(Gold);
                addSequenceReading(chosen, centresOf(withMissing, order), 4,
                                   seq.logProbability + MissingTolerance +
                                       orientationWeight(bands, {order[0], order[1], order[2]}, 3),
                                   readings);
            }
        }
    }
    return readings;
}

} // namespace

Ranked rank(const std::vector<NetworkScores>& perNetwork)
{
    // The networks' readings mixed in their shares: each network's weights are made to
    // sum to its share before they are pooled.
    std::vector<Reading> pooled;
    for (const auto& [scores, share] : perNetwork) {
        std::vector<Reading> readings = sequenceReadings(scores);
        double top = -std::numeric_limits<double>::infinity();
        for (const Reading& r : readings)
            top = std::max(top, r.score / SequenceTemperature);
        double sum = 0;
        for (const Reading& r : readings)
            sum += std::exp(r.score / SequenceTemperature - top);
        for (Reading& r : readings) {
            r.score -= SequenceTemperature * (top + std::log(sum) - std::log(share));
            pooled.push_back(std::move(r));
        }
    }
    return finish(pooled, SequenceTemperature);
}

Ranked calibrated(Ranked ranked)
{
    if (ranked.candidates.empty())
        return ranked;
    // The curve is fitted to the best readings' shares alone; applied to a runner-up's
    // share it would overstate it, and the shares could no longer add up to one.
    const double share = ranked.candidates.front().probability;
    const double best = calibrated(share);
    ranked.candidates.front().probability = best;
    for (auto c = ranked.candidates.begin() + 1; c != ranked.candidates.end(); ++c)
        c->probability = std::min(best, (1 - best) * c->probability / std::max(1 - share, 1e-9));
    // A reading that would be offered with 0 % is no help: only the best stays regardless.
    while (ranked.candidates.size() > 1 && ranked.candidates.back().probability < Negligible)
        ranked.candidates.pop_back();
    return ranked;
}

namespace {

// Colour (CIELab chroma) that the most colourful few pixels of a strip show at least, in
// every photo of a resistor; a photo turned grey shows none.
constexpr float LeastStripChroma = 3.f;

// Whether the strip shows colour at all. The networks learnt bands as cameras render their
// colours; a grey strip's bands they would read as whatever colours bands of those
// lightnesses likeliest are, and be sure of it.
bool showsColour(const cv::Mat& strip)
{
    const cv::Mat lab = labOf(strip);
    std::vector<float> chroma;
    chroma.reserve(lab.total());
    for (auto p = lab.begin<cv::Vec3f>(); p != lab.end<cv::Vec3f>(); ++p)
        chroma.push_back(std::hypot((*p)[1], (*p)[2]));
    auto high = chroma.begin() + std::ptrdiff_t(chroma.size() * 98 / 100);
    std::nth_element(chroma.begin(), high, chroma.end());
    return *high >= LeastStripChroma;
}

} // namespace

Ranked rank(const Analysis& analysis)
{
    if (!analysis.strip.empty() && showsColour(analysis.strip)) {
        Ranked bySequence = calibrated(rank(columnScores(analysis.strip)));
        if (!bySequence.candidates.empty())
            return bySequence;
    }
    std::vector<ColourPosterior> colours;
    for (const Band& b : analysis.bands)
        colours.push_back(colourPosterior(b, analysis.bodyColour));
    return calibrated(rank(analysis.bands, colours));
}

RankedOutline rankLikeliest(const std::vector<Analysis>& analyses)
{
    RankedOutline best{analyses.size(), {}};
    double top = -1;
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        if (!analyses[i].body.found)
            continue;
        Ranked ranked = rank(analyses[i]);
        const double p = ranked.candidates.empty() ? 0 : ranked.candidates[0].probability;
        if (p > top) {
            top = p;
            best = {i, std::move(ranked)};
        }
    }
    return best;
}

} // namespace photo::detail
