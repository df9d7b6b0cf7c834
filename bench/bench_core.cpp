// One nominal conversion (library call and band update included) against a window
// that does nothing, and one decoding of a complete band set.
// Targets on the development machine: under 2 µs a conversion, under 0.5 µs a decode.
#include "BandDecoding.h"
#include "Cp1251.h"
#include "NomToPicUnit.h"

#include <benchmark/benchmark.h>

namespace {

struct NullFrontEnd : NominalFrontEnd {
    std::string nominal = "4,7", unit = cp1251::encode("кОм"), tolerance = "1",
                tks = cp1251::encode("Нет");
    std::string nominalText() const override { return nominal; }
    std::string unitText() const override { return unit; }
    std::string toleranceText() const override { return tolerance; }
    std::string tksText() const override { return tks; }
    void setSeriesCaption(const std::string&) override {}
    void setNominalCaption(const std::string&) override {}
    void setSeriesText(const std::string&) override {}
    void setBandImageVisible(int, bool) override {}
    void setServiceLines(const std::vector<std::string>&) override {}
    void warn(const std::string&) override {}
    void focusNominal(bool) override {}
    void setBandPicture(int, int) override {}
};

void NominalConversion(benchmark::State& state)
{
    BandSet bands;
    NullFrontEnd ui;
    NomToPicUnit::NominalConverter converter(bands, ui);
    for (auto _ : state) {
        converter.NomToPic();
        benchmark::DoNotOptimize(bands);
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
    NominalText answer;
    for (auto _ : state) {
        BandDecoding::Decode(bands, answer);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(Decode);

} // namespace
