// SPDX-License-Identifier: GPL-3.0-or-later
// A body that shows only as pieces side by side across it: one of the background's own
// colour, of which only the bands stand out, or one that dark bands cut into slices
// shorter than it is thick. The body finder's largest piece is then a single band or
// slice; this finds the body apart, from the pieces stacked beside one another, or, where
// the body fills the photo and one band alone stands out, from that band.
#pragma once

#include "Background.h"
#include "Outline.h"

namespace photo::detail {

// The body as the pieces of foreground that lie side by side across it, each longer across
// the body than along it, with its caps, cut at the photo's edge. At least two such pieces,
// or a box of length 0; so too where the outer pieces stand at the edge (the body runs on
// out of the photo).
BodyBox stackedBody(const Pieces& pieces);

// A body that fills the photo has the border's colour, so only its boldest band may stand
// out, and the body finder takes that band for the body: a piece far longer than thick
// that reaches across the photo. The body then runs at right angles to it through its
// middle as far as the photo reaches, as thick as the band is long. A box of length 0 where
// the piece is no such band.
BodyBox bodyAcrossBand(const BodyBox& piece, cv::Size image);

} // namespace photo::detail
