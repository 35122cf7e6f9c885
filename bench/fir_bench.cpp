// Time per sample of FIR filtering, for the filters and blocks that the plug-ins use and for the direct form.
#include "kernels/dsp.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

#include <benchmark/benchmark.h>

namespace {

void firFilter(benchmark::State& run) {
    const auto level = static_cast<int32_t>(run.range(0));
    const auto tapsLen = static_cast<int32_t>(run.range(1)), len = static_cast<int32_t>(run.range(2));
    // The check comes before dspCpuLevel is changed, so a skipped run leaves nothing to restore.
    if (!test::processorHasLevel(level))
        return run.SkipWithError("this processor lacks the level");
    dspCpuLevel = level;

    int32_t bytes = 0;
    dspFirStateSize(tapsLen, &bytes);
    // The filter's state is set up in this buffer, which must outlive the loop. Setting up once
    // outside the loop keeps it out of the time.
    std::vector<uint8_t> buffer(bytes);
    FirState* state = nullptr;
    dspFirInit(&state, test::noise(tapsLen).data(), tapsLen, nullptr, buffer.data());
    const test::Signal input = test::noise(len);
    test::Signal output(len);
    for ([[maybe_unused]] auto iteration : run)
        dspFirFilter(input.data(), output.data(), len, state);

    using benchmark::Counter;
    // The rate of samples turned upside down, so it reads as time per sample: a block of 2048 that
    // takes 2.048 microseconds shows 1 ns.
    run.counters["per_sample"] = Counter(len, Counter::kIsIterationInvariantRate | Counter::kInvert);
    dspCpuLevel = 0;
}

const std::vector<int64_t> kLevels{0, 2, 4, 5, 6};

// The two products add up: 15 runs with blocks of 2048 and 10 with blocks of 511.
BENCHMARK(firFilter)
    ->ArgNames({"level", "taps", "block"})
    ->ArgsProduct({kLevels, {256, 1024, 4096}, {2048}})
    ->ArgsProduct({kLevels, {16, 256}, {511}});

} // namespace
