// What a window costs the user-interface thread, drawn into memory. An analyzer's repaint has 3 ms.
#include "editor/spectrum_analyzer.h"
#include "platform/gui/frame.h"
#include "tests/support/signals.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tessaron;

void repaint(benchmark::State& state, gui::CFrame& frame, Graph& graph) {
    graph.showLabels = true;
    graph.setTrackPeak(true);
    frame.paint();
    for ([[maybe_unused]] auto iteration : state) {
        graph.invalidate();
        frame.paint();
    }
}

// Noise without averaging makes the longest lines.
void analyzerRepaint(benchmark::State& state) {
    gui::CFrame frame({725, 600});
    auto& analyzer = frame.add<SpectrumAnalyzer>(gui::CRect{13, 334, 559, 566});
    analyzer.setBinCount(static_cast<int>(state.range(0)));
    analyzer.feed(test::noise(2048, 1), test::noise(2048, 2));
    analyzer.showCurve(2, std::vector<float>(2048, -10));
    for (const int trace : {0, 1, 2})
        analyzer.setTraceVisible(trace, true);
    repaint(state, frame, analyzer);
}
BENCHMARK(analyzerRepaint)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// The adaptive filters' taps at their longest, set up as their windows set them up, with full-scale noise for the
// longest lines.
void tapGraphRepaint(benchmark::State& state) {
    gui::CFrame frame({1000, 600});
    auto& graph = frame.add<Graph>(gui::CRect{5, 83, 504, 316});
    graph.peakByMagnitude = true;
    graph.precision = 5;
    graph.setUnits("", "");
    graph.setCaption("Tap:");
    graph.setPointCount(8192);
    graph.setTrace(0, test::noise(8192));
    graph.setTraceVisible(0, true);
    repaint(state, frame, graph);
}
BENCHMARK(tapGraphRepaint)->Unit(benchmark::kMillisecond);

} // namespace
