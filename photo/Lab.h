// SPDX-License-Identifier: GPL-3.0-or-later
// 8-bit sRGB to CIELab (D65), computed here rather than by OpenCV's colour conversion,
// whose first use builds large tables at a cost of a good part of a second: too much
// for a reader that starts for one photo.
#pragma once

#include <opencv2/core.hpp>

namespace photo::detail {

// CV_8UC3 RGB in, CV_32FC3 L (0..100), a, b out.
cv::Mat labOf(const cv::Mat& rgb);

// The same with the light made gain times as strong (in linear light, clipped at white).
cv::Mat labOf(const cv::Mat& rgb, float gain);

// CV_8UC3 RGB with the light made gain times as strong (in linear light, clipped at white).
cv::Mat relit(const cv::Mat& rgb, float gain);

} // namespace photo::detail
