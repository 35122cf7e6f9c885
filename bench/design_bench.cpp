// What a move of one of the filter bank's sliders costs at worst.
#include "plugins/pentavo/designer.h"

#include <benchmark/benchmark.h>

namespace {

void redesignThreeFullSeries(benchmark::State& state) {
    const tessaron::pentavo::HarmonicSeries series{{8, 160, 40}, 7.9f, 0.02f, 0.999f, 8000};
    tessaron::pentavo::NotchDesigner designer;
    designer.setSampleRate(16000);
    for ([[maybe_unused]] auto iteration : state)
        designer.setList({.series = {series, series, series}});
}

BENCHMARK(redesignThreeFullSeries)->Unit(benchmark::kMicrosecond);

} // namespace
