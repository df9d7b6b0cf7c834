// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourModel.h"

#include "ColourTable.h"

#include <algorithm>
#include <cmath>

namespace photo::detail {

// Scores the band under each class's Gaussian, divides by the temperature, then normalises in log
// space.
ColourPosterior colourPosterior(const Band& band, const Lab& bodyColour)
{
    using namespace colourtable;
    // The order of the features must match that of k.mean and k.inverse.
    const double f[Features] = {band.colour.L, band.colour.a - 0.5 * bodyColour.a,
                                band.colour.b - 0.5 * bodyColour.b, band.colour.L - bodyColour.L};
    ColourPosterior log{};
    for (std::size_t c = 0; c < 12; ++c) {
        const ColourClass& k = Classes[c];
        double d[Features];
        for (int i = 0; i < Features; ++i)
            d[i] = f[i] - k.mean[i];
        double q = 0;
        for (int i = 0; i < Features; ++i)
            for (int j = 0; j < Features; ++j)
                q += d[i] * k.inverse[i][j] * d[j];
        // Capped at 400, the distance costs at most 200 before tempering; classes all beyond the
        // cap are ranked by logNorm alone.
        log[c] = (k.logNorm - 0.5 * std::min(q, 400.0)) / ColourTemperature;
    }
    // Taking the largest out first makes one term exp(0) = 1, so the sum cannot underflow to zero.
    const double top = *std::max_element(log.begin(), log.end());
    double sum = 0;
    for (double v : log)
        sum += std::exp(v - top);
    for (double& v : log)
        v -= top + std::log(sum);
    return log;
}

} // namespace photo::detail
