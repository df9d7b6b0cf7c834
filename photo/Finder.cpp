// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finder.h"

#include "BuiltInModel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

extern const unsigned char FinderModel[];
extern const std::size_t FinderModelSize;

namespace photo::detail {

namespace {

// The photo is fitted into Side by Side pixels, its longer side Side, padded with grey at
// the right and bottom, as the network was trained; each output cell covers Stride pixels.
constexpr int Side = 320, Stride = 8, Cells = Side / Stride;
constexpr double Pad = 128;

// The network, read once from the bytes built into the reader; it runs one photo at a time.
std::mutex running;

cv::dnn::Net& network()
{
    static cv::dnn::Net net = builtInNetwork(FinderModel, FinderModelSize);
    return net;
}

double sigmoid(float x)
{
    return 1 / (1 + std::exp(-double(x)));
}

// The photo fitted into the network's square, and the scale from photo to square.
cv::Mat fitted(const Image& image, double& scale)
{
    const cv::Mat rgb(image.height, image.width, CV_8UC3, const_cast<std::uint8_t*>(image.rgb),
                      std::size_t(image.stride));
    scale = double(Side) / std::max(image.width, image.height);
    const int w = std::clamp(int(std::lround(image.width * scale)), 1, Side);
    const int h = std::clamp(int(std::lround(image.height * scale)), 1, Side);
    cv::Mat square(Side, Side, CV_8UC3, cv::Scalar::all(Pad));
    cv::resize(rgb, square(cv::Rect(0, 0, w, h)), {w, h}, 0, 0,
               scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return square;
}

// Boxes from the network's output (1 x 5 x Cells x Cells: centre, offset across and
// down the cell, log width and height in cells): each cell likelier than its eight
// neighbours and than least.
std::vector<FoundBox> boxesOf(const cv::Mat& out, double scale, double least)
{
    const float* p = out.ptr<float>();
    const auto at = [p](int channel, int i, int j) { return p[(channel * Cells + i) * Cells + j]; };
    std::vector<FoundBox> found;
    for (int i = 0; i < Cells; ++i) {
        for (int j = 0; j < Cells; ++j) {
            const float centre = at(0, i, j);
            if (sigmoid(centre) < least)
                continue;
            bool peak = true;
            for (int di = -1; di <= 1 && peak; ++di) {
                for (int dj = -1; dj <= 1 && peak; ++dj) {
                    const int y = i + di, x = j + dj;
                    if ((di || dj) && y >= 0 && y < Cells && x >= 0 && x < Cells &&
                        at(0, y, x) > centre)
                        peak = false;
                }
            }
            if (!peak)
                continue;
            const double cx = (j + sigmoid(at(1, i, j))) * Stride;
            const double cy = (i + sigmoid(at(2, i, j))) * Stride;
            const double w = std::exp(std::min(at(3, i, j), 6.f)) * Stride;
            const double h = std::exp(std::min(at(4, i, j), 6.f)) * Stride;
            found.push_back({(cx - w / 2) / scale, (cy - h / 2) / scale, (cx + w / 2) / scale,
                             (cy + h / 2) / scale, sigmoid(centre)});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const FoundBox& a, const FoundBox& b) { return a.score > b.score; });
    return found;
}

} // namespace

std::vector<FoundBox> findResistors(const Image& image, double least)
{
    double scale = 1;
    const cv::Mat blob = cv::dnn::blobFromImage(fitted(image, scale), 1 / 255.0);
    const std::lock_guard<std::mutex> lock(running);
    cv::dnn::Net& net = network();
    if (net.empty()) // without the network the reader goes by the body's own outline alone
        return {};
    net.setInput(blob);
    const cv::Mat out = net.forward();
    if (out.dims != 4 || out.size[1] != 5 || out.size[2] != Cells || out.size[3] != Cells)
        return {};
    return boxesOf(out, scale, least);
}

} // namespace photo::detail
