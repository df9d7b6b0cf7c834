// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the bands as a sequence: four small networks (photo/model/sequence.onnx, trained
// on photos, and sequence_drawn.onnx, sequence_drawn_long.onnx and sequence_drawn_chroma.onnx,
// on photos and drawn strips and seeing half the body at once; made by
// tools/photo/fit_sequence.py) look at the lit body strip, as it is and a little lighter,
// and give, for each of its columns, how likely each band colour or no band is there. A band
// set's probability is the sum over every way its colours can lie along the columns
// (connectionist temporal classification), so the bands need no cutting out first; the
// likeliest sets are found by a beam search.
#pragma once

#include "Analysis.h"

#include <opencv2/core.hpp>

#include <vector>

namespace photo::detail {

// Log probabilities, StripColumns rows by 13 columns: no band, then ColorIndex 1..12.
using ColumnScores = cv::Mat;

// One network's scores for a strip and the share its readings have in the mixture.
struct NetworkScores {
    ColumnScores scores;
    double share = 1;
};

// Each network's scores for a strip (Analysis::strip) and for it lit lighter, each with
// its share; empty if none can run.
std::vector<NetworkScores> columnScores(const cv::Mat& strip);

struct Sequence {
    std::vector<int> colours; // ColorIndex numbers from Body::from
    double logProbability = 0;
};

// The likeliest band sets along the strip, likeliest first, at most width of them; each
// with its probability summed over every way it can lie along the columns that the search
// kept. A beam of 64 finds runner-ups that one of 24 loses; a wider one found nothing more.
std::vector<Sequence> likeliestSequences(const ColumnScores& scores, int width = 64);

// Where each band of a set lies along the strip (0 at Body::from, 1 at Body::to), from its
// likeliest alignment with the columns.
std::vector<double> bandCentres(const ColumnScores& scores, const std::vector<int>& colours);

} // namespace photo::detail
