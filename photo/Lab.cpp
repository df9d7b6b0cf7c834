// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace photo::detail {

namespace {

// Each 8-bit sRGB value made linear, once.
const std::array<float, 256>& linear()
{
    // Built on the first call; initialisation of a local static is thread-safe, so callers need no
    // lock.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // The curve is a straight line near black: 10 / 255 = 0.039 takes the line, 11 / 255 =
            // 0.043 the power.
            t[std::size_t(i)] =
                float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

float f(float t)
{
    // The two branches meet at e: k * e = 8, and (8 + 16) / 116 = 6 / 29, the cube root of e. The
    // straight part keeps the slope finite near black.
    constexpr float e = 216.f / 24389.f, k = 24389.f / 27.f;
    return t > e ? std::cbrt(t) : (k * t + 16.f) / 116.f;
}

// Linear light back to 8-bit sRGB.
std::uint8_t encoded(float c)
{
    const float v = c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    // Rounded, not truncated, so that a value falling just short of a whole number through float
    // error still gives that byte.
    return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

} // namespace

cv::Mat labOf(const cv::Mat& rgb)
{
    return labOf(rgb, 1.f);
}

cv::Mat labOf(const cv::Mat& rgb, float gain)
{
    const std::array<float, 256>& lin = linear();
    cv::Mat lab(rgb.size(), CV_32FC3);
    for (int y = 0; y < rgb.rows; ++y) {
        const auto* p = rgb.ptr<cv::Vec3b>(y);
        auto* q = lab.ptr<cv::Vec3f>(y);
        for (int x = 0; x < rgb.cols; ++x) {
            // Channels are taken in R, G, B order, not OpenCV's usual BGR. Each is clipped by
            // itself before the matrix, so a strong gain can shift a bright colour's hue.
            const float r = std::min(1.f, gain * lin[p[x][0]]),
                        g = std::min(1.f, gain * lin[p[x][1]]),
                        b = std::min(1.f, gain * lin[p[x][2]]);
            // XYZ relative to the D65 white.
            const float fx = f((0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f);
            const float fy = f(0.2126729f * r + 0.7151522f * g + 0.0721750f * b);
            const float fz = f((0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f);
            // White gives fx, fy and fz of about 1, hence L = 116 - 16 = 100 with a and b near 0;
            // black gives 16 / 116 for each, hence L = 0.
            q[x] = {116.f * fy - 16.f, 500.f * (fx - fy), 200.f * (fy - fz)};
        }
    }
    return lab;
}

cv::Mat relit(const cv::Mat& rgb, float gain)
{
    // The gain acts on each channel value alone, so 256 results serve every pixel and the costly
    // power is not taken per pixel.
    std::array<std::uint8_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = encoded(std::min(1.f, gain * linear()[i]));
    cv::Mat out(rgb.size(), CV_8UC3);
    for (int y = 0; y < rgb.rows; ++y) {
        const auto* p = rgb.ptr<cv::Vec3b>(y);
        auto* q = out.ptr<cv::Vec3b>(y);
        for (int x = 0; x < rgb.cols; ++x)
            q[x] = {table[p[x][0]], table[p[x][1]], table[p[x][2]]};
    }
    return out;
}

} // namespace photo::detail
