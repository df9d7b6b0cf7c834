// SPDX-License-Identifier: GPL-3.0-or-later
// One nominal conversion (library call, result and the band pictures included), and
// one decoding of a complete band set.
// Targets on the development machine: under 2 µs a conversion, under 0.5 µs a decode.
#include "BandDecoding.h"
#include "Bench.h"
#include "ControlColorLines.h"
#include "Cp1251.h"

#include <benchmark/benchmark.h>

namespace {

void NominalConversion(benchmark::State& state)
{
    Bench bench;
    const NomToPicUnit::NominalInput input{"4,7", "кОм", "1", "Нет"};
    for (auto _ : state) {
        auto result = bench.convert(input);
        auto pictures = ControlColorLines::BandPictures(bench.bands());
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(pictures);
    }
}
BENCHMARK(NominalConversion);

void Decode(benchmark::State& state)
{
    BandSet bands;
    bands.setLayout(Layout::Six);
    const char* names[] = {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый", "Красный"};
    for (int k = 1; k <= 6; ++k)
        bands.slot(k).assign(cp1251::encode(names[k - 1]));
    for (auto _ : state) {
        NominalText answer = BandDecoding::Decode(bands);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(Decode);

} // namespace
