// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the resistor's body among the foreground's pieces of a downscaled photo: the
// leads are thinner than the body, so the thick part of the largest piece is the body,
// with the pieces on its axis that bands of the background's own colour cut off (brown
// bands on wood), and its smallest enclosing rotated rectangle gives the outline and the
// axis; where the body is not clearly long (cut off by the photo's edge, or seen close up)
// the bands give the axis, unless they run straighter across another axis far from it.
#pragma once

#include "Background.h"
#include "Outline.h"

#include <opencv2/core.hpp>

namespace photo::detail {

// A box in the working image as the body in the photo, whose pixels are toPhoto times as
// many along each side.
Body bodyOf(const BodyBox& box, double toPhoto = 1);

// The body, or a box of length 0 when no piece of foreground is thick enough to be one.
BodyBox findBody(const cv::Mat& lab, const Pieces& pieces);

} // namespace photo::detail
