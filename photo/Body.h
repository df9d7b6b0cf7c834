// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the resistor's body in a downscaled photo: what differs from the photo's
// border (the background) is the foreground; the leads are thinner than the body, so
// the thick part of the largest foreground piece is the body, and its smallest enclosing
// rotated rectangle gives the outline and the axis.
#pragma once

#include "Analysis.h"

#include <opencv2/core.hpp>

namespace photo::detail {

// The background's typical colour: the median of a thin frame along the border.
Lab borderColour(const cv::Mat& lab);

// The body's rectangle in the image's coordinates, or nothing (size 0) when no piece of
// foreground is thick and long enough to be a resistor body.
cv::RotatedRect findBody(const cv::Mat& lab, const Lab& background);

} // namespace photo::detail
