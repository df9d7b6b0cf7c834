// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader under random small images: any size up to 96 × 96 and any pixels,
// rows padded or not. Nothing fails; a reading has at most three candidates, best first,
// each of 3 to 6 bands with an answer, and the probabilities sum to at most one.
#include "FuzzCheck.h"
#include "PhotoReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int width = input.ConsumeIntegralInRange<int>(1, 96);
    const int height = input.ConsumeIntegralInRange<int>(1, 96);
    const int padding = input.ConsumeIntegralInRange<int>(0, 5);
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3 + padding;
    std::vector<std::uint8_t> pixels = input.ConsumeRemainingBytes<std::uint8_t>();
    // Few bytes are stretched over the image as blocks, so that shapes appear.
    const std::size_t need = std::size_t(stride) * std::size_t(height);
    if (pixels.empty())
        pixels.push_back(0);
    std::vector<std::uint8_t> image(need);
    for (std::size_t i = 0; i < need; ++i)
        image[i] = pixels[(i / 48) % pixels.size()];

    const photo::Reading r = photo::read({width, height, image.data(), stride});
    check(r.candidates.size() <= 3);
    check((r.failure == photo::Failure::None) == !r.candidates.empty());
    double sum = 0, previous = 1;
    for (const photo::Candidate& c : r.candidates) {
        check(c.colours.size() >= 3 && c.colours.size() <= 6);
        check(!c.answer.empty());
        check(c.probability >= 0 && c.probability <= previous + 1e-9);
        previous = c.probability;
        sum += c.probability;
    }
    check(sum <= 1 + 1e-9);
    return 0;
}
