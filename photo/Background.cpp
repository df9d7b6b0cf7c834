// SPDX-License-Identifier: GPL-3.0-or-later
#include "Background.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace photo::detail {

namespace {

constexpr double LowerThreshold = 1.0;      // share of Otsu's threshold that is still foreground
constexpr int BackgroundColours = 3;        // colours the border is sorted into
constexpr double MinBackgroundShare = 0.25; // of the border, for a colour to be background
constexpr float MiddleDistance = 12.f;      // a middle pixel this near a colour shows it
constexpr double MaxMiddleShare = 0.15;     // of the middle, for a colour to be background
constexpr int ClusterRounds = 8;

float median(std::vector<float>& v)
{
    if (v.empty())
        return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

float backgroundDistance(const cv::Vec3f& p, const Lab& bg)
{
    const float dL = (p[0] - bg.L) * 0.5f, da = p[1] - bg.a, db = p[2] - bg.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

// How far each pixel is from the nearest of the background's colours: lightness counts
// half, since shading changes it on the background itself.
cv::Mat distanceFrom(const cv::Mat& lab, const std::vector<Lab>& backgrounds)
{
    cv::Mat d(lab.size(), CV_32F);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        auto* q = d.ptr<float>(y);
        for (int x = 0; x < lab.cols; ++x) {
            float nearest = std::numeric_limits<float>::max();
            for (const Lab& bg : backgrounds)
                nearest = std::min(nearest, backgroundDistance(p[x], bg));
            q[x] = nearest;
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
    // Otsu's threshold may fall between the bands and the rest; the body lies nearer
    // the background than its bands do.
    cv::threshold(d8, mask, std::max(2.0 * 8.0, LowerThreshold * otsu), 255, cv::THRESH_BINARY);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    return mask;
}

// The pixels of a thin frame along the photo's border.
std::vector<cv::Vec3f> borderPixels(const cv::Mat& lab)
{
    const int frame = std::max(1, std::min(lab.rows, lab.cols) / 40);
    std::vector<cv::Vec3f> out;
    for (int y = 0; y < lab.rows; ++y) {
        const auto* p = lab.ptr<cv::Vec3f>(y);
        if (y < frame || y >= lab.rows - frame) {
            out.insert(out.end(), p, p + lab.cols);
            continue;
        }
        for (int x = 0; x < frame && x < lab.cols; ++x) {
            out.push_back(p[x]);
            out.push_back(p[lab.cols - 1 - x]);
        }
    }
    return out;
}

Lab asLab(const cv::Vec3f& p)
{
    return {p[0], p[1], p[2]};
}

struct Cluster {
    cv::Vec3f centre;
    int members = 0;
};

std::size_t nearestCluster(const cv::Vec3f& p, const std::vector<Cluster>& clusters)
{
    std::size_t best = 0;
    float distance = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const float d = backgroundDistance(p, asLab(clusters[k].centre));
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return best;
}

// The border's pixels sorted into a few colours by k-means, seeded with the typical
// colour and then each time with the pixel farthest from every seed so far, so that a
// photo always gives the same colours.
std::vector<Cluster> clustersOf(const std::vector<cv::Vec3f>& pixels, const Lab& typical)
{
    std::vector<Cluster> clusters{{{typical.L, typical.a, typical.b}}};
    while (int(clusters.size()) < BackgroundColours) {
        float farthest = -1;
        cv::Vec3f next;
        for (const cv::Vec3f& p : pixels) {
            const float d =
                backgroundDistance(p, asLab(clusters[nearestCluster(p, clusters)].centre));
            if (d > farthest) {
                farthest = d;
                next = p;
            }
        }
        clusters.push_back({next});
    }
    for (int round = 0; round < ClusterRounds; ++round) {
        std::vector<cv::Vec3d> sums(clusters.size());
        for (Cluster& c : clusters)
            c.members = 0;
        for (const cv::Vec3f& p : pixels) {
            const std::size_t k = nearestCluster(p, clusters);
            sums[k] += cv::Vec3d(p);
            ++clusters[k].members;
        }
        for (std::size_t k = 0; k < clusters.size(); ++k) {
            if (clusters[k].members > 0)
                clusters[k].centre = cv::Vec3f(sums[k] / double(clusters[k].members));
        }
    }
    return clusters;
}

// The share of the photo's middle ninth that shows a colour.
double middleShare(const cv::Mat& lab, const Lab& colour)
{
    const cv::Mat middle = lab(
        cv::Rect(lab.cols / 3, lab.rows / 3, std::max(1, lab.cols / 3), std::max(1, lab.rows / 3)));
    int near = 0;
    for (int y = 0; y < middle.rows; ++y) {
        const auto* p = middle.ptr<cv::Vec3f>(y);
        for (int x = 0; x < middle.cols; ++x)
            near += backgroundDistance(p[x], colour) < MiddleDistance ? 1 : 0;
    }
    return double(near) / double(middle.total());
}

// The typical colour of some pixels: each channel's median.
Lab typicalOf(const std::vector<cv::Vec3f>& pixels)
{
    std::vector<float> ch[3];
    for (const cv::Vec3f& p : pixels) {
        for (int c = 0; c < 3; ++c)
            ch[c].push_back(p[c]);
    }
    return {median(ch[0]), median(ch[1]), median(ch[2])};
}

} // namespace

std::vector<Lab> borderColours(const cv::Mat& lab)
{
    const std::vector<cv::Vec3f> pixels = borderPixels(lab);
    const Lab typical = typicalOf(pixels);
    // Only a colour that holds a good share of the border is background, and only one
    // seldom seen in the middle of the photo, where the resistor is: a body that runs out
    // of the photo covers some of the border too. A textured material (wood) may fall into
    // two neighbouring colours: their shares count together.
    const std::vector<Cluster> clusters = clustersOf(pixels, typical);
    std::vector<Lab> colours{typical};
    for (const Cluster& c : clusters) {
        const Lab colour = asLab(c.centre);
        const bool known = std::any_of(colours.begin(), colours.end(), [&](const Lab& o) {
            return backgroundDistance(c.centre, o) < 0.5f * MiddleDistance;
        });
        int members = 0;
        for (const Cluster& o : clusters)
            members += backgroundDistance(o.centre, colour) < MiddleDistance ? o.members : 0;
        if (!known && members >= MinBackgroundShare * double(pixels.size()) &&
            middleShare(lab, colour) <= MaxMiddleShare)
            colours.push_back(colour);
    }
    return colours;
}

Pieces piecesOf(const cv::Mat& lab, const std::vector<Lab>& backgrounds)
{
    Pieces p;
    p.mask = foreground(distanceFrom(lab, backgrounds));
    p.count = cv::connectedComponentsWithStats(p.mask, p.labels, p.stats, p.centroids, 8, CV_32S);
    return p;
}

} // namespace photo::detail
