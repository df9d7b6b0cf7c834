// SPDX-License-Identifier: GPL-3.0-or-later
// The colour profile along the body: the body is cut out of the full-size photo as a
// straight strip, end to end, and each column across it gives one colour, taken from the
// middle rows with highlights and edge shadows left out. The body's own colour is the
// colour most of the profile agrees on.
#pragma once

#include "Analysis.h"

#include <opencv2/core.hpp>

#include <vector>

namespace photo::detail {

// The body's strip from the photo (8-bit RGB, or CIELab), straightened, in the photo's
// own type; at most maxLength columns along the axis.
cv::Mat straighten(const cv::Mat& rgb, const Body& body, int maxLength = 360);

// One colour per column of the strip.
std::vector<Lab> profileOf(const cv::Mat& stripLab);

// The colour the largest share of the profile lies close to.
Lab dominantColour(const std::vector<Lab>& profile);

// Distance in CIELab with lightness counting less than colour: shading on a curved
// body changes lightness more than hue.
float colourDistance(const Lab& p, const Lab& q);

} // namespace photo::detail
