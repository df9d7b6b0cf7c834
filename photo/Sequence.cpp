// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sequence.h"

#include "BuiltInModel.h"
#include "Lab.h"

#include <opencv2/dnn.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

extern const unsigned char SequenceModel[];
extern const std::size_t SequenceModelSize;
extern const unsigned char DrawnSequenceModel[];
extern const std::size_t DrawnSequenceModelSize;
extern const unsigned char LongDrawnSequenceModel[];
extern const std::size_t LongDrawnSequenceModelSize;
extern const unsigned char ChromaDrawnSequenceModel[];
extern const std::size_t ChromaDrawnSequenceModelSize;

namespace photo::detail {

namespace {

constexpr int Blank = 0, Classes = 13;
constexpr double Never = -std::numeric_limits<double>::infinity();
// Colours this much less likely than no band in a column are not tried there.
constexpr float Negligible = -14.f;
constexpr std::size_t LongestSet = 8;

double logAdd(double a, double b)
{
    if (a == Never)
        return b;
    if (b == Never)
        return a;
    const double m = std::max(a, b);
    return m + std::log(std::exp(a - m) + std::exp(b - m));
}

// The network trained on photos alone reads their few values well and little else; the
// ones that also learnt from drawn strips read another camera's close-ups far better and
// the phone photos nearly as well. The first two differ in how long they were trained and
// in the team's close views, which only the first learnt from; mixed they err less than
// either alone. The photo network's quarter and their three eighths each read best on
// every set of photos measured. The third saw the training photos with their colours made
// weaker or stronger, as cameras that render a beige body paler or the bands duller do;
// weighed as the other drawn ones, it makes the mixture read such cameras' photos a few
// points better and the phone photos no worse.
constexpr double PhotoShare = 0.25, DrawnShare = 0.375;

// Each network reads the strip twice: as lit and a little lighter. On darker photos than
// the training photos (bands that came out a shade too dark even with the strip lit) the
// lighter reading finds the multiplier band its own colour rather than the next darker
// one, and mixed half and half the two readings err less than either alone.
constexpr float Lighter = 1.3f;
constexpr double ReadingShare = 0.5;

struct Network {
    cv::dnn::Net net;
    double share;
};

// The networks, read once from the bytes built into the reader; one photo at a time.
struct Models {
    std::mutex mutex;
    std::vector<Network> nets;
    bool tried = false;
};

Models& models()
{
    static Models m;
    return m;
}

void readModels(std::vector<Network>& nets)
{
    struct Built {
        const unsigned char* bytes;
        std::size_t size;
        double share;
    };
    const Built built[] = {{SequenceModel, SequenceModelSize, PhotoShare},
                           {DrawnSequenceModel, DrawnSequenceModelSize, DrawnShare},
                           {LongDrawnSequenceModel, LongDrawnSequenceModelSize, DrawnShare},
                           {ChromaDrawnSequenceModel, ChromaDrawnSequenceModelSize, DrawnShare}};
    for (const auto& [bytes, size, share] : built) {
        // A network that cannot be read is left out; without any, the bands found are read
        // by the colour model alone.
        cv::dnn::Net net = builtInNetwork(bytes, size);
        if (!net.empty())
            nets.push_back({std::move(net), share});
    }
}

// Log probabilities per column from a network's raw output (1 x Classes x 1 x columns).
ColumnScores normalised(const cv::Mat& out)
{
    const int columns = out.size[3];
    cv::Mat scores(columns, Classes, CV_32F);
    const float* p = out.ptr<float>();
    for (int t = 0; t < columns; ++t) {
        float top = -std::numeric_limits<float>::infinity(), sum = 0;
        for (int c = 0; c < Classes; ++c)
            top = std::max(top, p[c * columns + t]);
        for (int c = 0; c < Classes; ++c)
            sum += std::exp(p[c * columns + t] - top);
        for (int c = 0; c < Classes; ++c)
            scores.at<float>(t, c) = p[c * columns + t] - top - std::log(sum);
    }
    return scores;
}

// The set's colours with no band before, between and after them: the states a column
// can be in.
std::vector<int> statesOf(const std::vector<int>& colours)
{
    std::vector<int> states{Blank};
    for (int c : colours) {
        states.push_back(c);
        states.push_back(Blank);
    }
    return states;
}

// Whether state s may follow state s - 2 directly (no band between two bands of
// different colours is not needed).
bool maySkip(const std::vector<int>& states, std::size_t s)
{
    return s >= 2 && states[s] != Blank && states[s] != states[s - 2];
}

} // namespace

std::vector<NetworkScores> columnScores(const cv::Mat& strip)
{
    if (strip.empty())
        return {};
    Models& m = models();
    const std::lock_guard<std::mutex> lock(m.mutex);
    if (!m.tried) {
        m.tried = true;
        readModels(m.nets);
    }
    std::vector<NetworkScores> perNetwork;
    for (const cv::Mat& seen : {strip, relit(strip, Lighter)}) {
        const cv::Mat blob = cv::dnn::blobFromImage(seen, 1 / 255.0);
        for (Network& n : m.nets) {
            n.net.setInput(blob);
            perNetwork.push_back({normalised(n.net.forward()), n.share * ReadingShare});
        }
    }
    return perNetwork;
}

std::vector<Sequence> likeliestSequences(const ColumnScores& scores, int width)
{
    // Each set so far, its colours packed four bits each (the first lowest; no colour is
    // 0), with the log probability that its last column shows no band, and that it shows
    // the set's last colour. Packed sets sort and merge without allocating, which lets the
    // search keep a wide beam at little cost.
    struct Beam {
        std::uint32_t set;
        int size;
        double blank, last;
        double total = Never; // of both, once the ways to the set are summed
    };
    static_assert(LongestSet * 4 <= 32);
    std::vector<Beam> beams{{0, 0, 0.0, Never, 0.0}}, next;
    for (int t = 0; t < scores.rows; ++t) {
        const float* p = scores.ptr<float>(t);
        next.clear();
        for (const Beam& b : beams) {
            const double any = logAdd(b.blank, b.last);
            next.push_back({b.set, b.size, any + p[Blank], Never});
            const int lastColour = b.size > 0 ? int(b.set >> (4 * (b.size - 1))) & 0xF : Blank;
            if (b.size > 0)
                next.push_back({b.set, b.size, Never, b.last + p[lastColour]});
            if (std::size_t(b.size) == LongestSet)
                continue;
            for (int c = 1; c < Classes; ++c) {
                if (p[c] < p[Blank] + Negligible)
                    continue;
                const double from = lastColour == c ? b.blank : any;
                next.push_back(
                    {b.set | std::uint32_t(c) << (4 * b.size), b.size + 1, Never, from + p[c]});
            }
        }
        // The same set reached more than one way: one beam with the probabilities summed.
        std::sort(next.begin(), next.end(),
                  [](const Beam& a, const Beam& b) { return a.set < b.set; });
        beams.clear();
        for (const Beam& b : next) {
            if (!beams.empty() && beams.back().set == b.set) {
                beams.back().blank = logAdd(beams.back().blank, b.blank);
                beams.back().last = logAdd(beams.back().last, b.last);
            } else {
                beams.push_back(b);
            }
        }
        for (Beam& b : beams)
            b.total = logAdd(b.blank, b.last);
        const std::size_t keep = std::size_t(std::max(width, 1));
        if (beams.size() > keep) {
            std::nth_element(beams.begin(), beams.begin() + std::ptrdiff_t(keep - 1), beams.end(),
                             [](const Beam& a, const Beam& b) { return a.total > b.total; });
            beams.resize(keep);
        }
    }
    std::vector<Sequence> out;
    for (const Beam& b : beams) {
        std::vector<int> colours;
        for (int k = 0; k < b.size; ++k)
            colours.push_back(int(b.set >> (4 * k)) & 0xF);
        out.push_back({colours, b.total});
    }
    std::sort(out.begin(), out.end(), [](const Sequence& a, const Sequence& b) {
        return a.logProbability > b.logProbability;
    });
    return out;
}

std::vector<double> bandCentres(const ColumnScores& scores, const std::vector<int>& colours)
{
    const std::vector<int> states = statesOf(colours);
    const std::size_t n = states.size();
    const int columns = scores.rows;
    std::vector<double> best(n, Never), next(n);
    std::vector<std::vector<std::size_t>> from(std::size_t(columns),
                                               std::vector<std::size_t>(n, 0));
    best[0] = scores.at<float>(0, Blank);
    if (n > 1)
        best[1] = scores.at<float>(0, states[1]);
    for (int t = 1; t < columns; ++t) {
        const float* p = scores.ptr<float>(t);
        for (std::size_t s = 0; s < n; ++s) {
            std::size_t arg = s;
            if (s >= 1 && best[s - 1] > best[arg])
                arg = s - 1;
            if (maySkip(states, s) && best[s - 2] > best[arg])
                arg = s - 2;
            next[s] = best[arg] + p[states[s]];
            from[std::size_t(t)][s] = arg;
        }
        best.swap(next);
    }
    std::size_t s = n > 1 && best[n - 2] > best[n - 1] ? n - 2 : n - 1;
    std::vector<double> sum(colours.size(), 0), count(colours.size(), 0);
    for (int t = columns - 1; t >= 0; --t) {
        if (states[s] != Blank) {
            sum[(s - 1) / 2] += t + 0.5;
            count[(s - 1) / 2] += 1;
        }
        if (t > 0)
            s = from[std::size_t(t)][s];
    }
    std::vector<double> centres;
    for (std::size_t k = 0; k < colours.size(); ++k)
        centres.push_back(count[k] > 0 ? sum[k] / count[k] / columns : (k + 0.5) / colours.size());
    return centres;
}

} // namespace photo::detail
