// What each plug-in costs through its built library: time per sample and channel at 48000 Hz.
#include "tests/support/data_folder.h"
#include "tests/support/plugin.h"

#include <benchmark/benchmark.h>

namespace {

struct Case {
    const char* name;
    const char* deliverable;
    std::vector<std::pair<std::string, float>> settings;
    // The divisor for the time per sample, next to the frame count. A case that leaves it at 2
    // counts both channels; the canceller counts one.
    int enginesAtWork = 2;
};

std::vector<std::pair<std::string, float>> eightActiveBands() {
    std::vector<std::pair<std::string, float>> settings;
    for (int band = 1; band <= 8; ++band) {
        // Spreads the bands over the parameter's normalized range, from 0.9 for band 1 down to 0.2
        // for band 8, so that no two share a position.
        settings.emplace_back(std::to_string(band) + "CntFrq", 1 - 0.1f * static_cast<float>(band));
        settings.emplace_back(std::to_string(band) + "Boost", 0.25f);
        settings.emplace_back(std::to_string(band) + "Active", 1);
    }
    return settings;
}

const Case kCases[] = {
    {"AutomaticGain", "LevelorHeadless", {{"Gain", 0.7f}, {"Releas", 0.8f}}},
    {"Limiter", "LevelorHeadless", {{"GainMd", 1}}},
    {"Comb", "TinelineHeadless"},
    {"CombTracking", "TinelineHeadless", {{"Track", 1}}},
    {"FilterBank", "Pentavo"},
    {"Crossover", "TollgenHeadless"},
    {"ParametricEq", "TunevoHeadless", eightActiveBands()},
    {"NoiseReducer", "HushwellHeadless"},
    {"Canceller", "DuonullHeadless", {{"Adapt", 1}}, 1},
    {"Predictor", "SolvaroHeadless"},
    {"BandEqualiser", "SlidraHeadless"},
    {"BandEqualiserCurve", "SlidraHeadless", {{"FiltMde", 1}}},
    {"InverseFilter", "ObversoHeadless"},
    {"InverseFilterManual", "ObversoHeadless", {{"AdptMde", 1}}},
};

void processNoise(benchmark::State& state, const Case& benchCase, bool resample) {
    constexpr int32_t kCallFrames = 512;
    // 24576 frames, or 48 calls. It must stay a multiple of kCallFrames, or the last call would
    // run past the end of the buffers.
    constexpr int32_t kFrames = 4 * 6144;
    // Declared before the plug-in, so it is there when the plug-in is created and goes only after
    // the plug-in is destroyed.
    const test::DataFolder dataFolder;
    test::Plugin plugin(benchCase.deliverable);
    plugin.setSampleRate(48000);
    plugin.set("Resamp", resample);
    for (const auto& [name, value] : benchCase.settings)
        plugin.set(name, value);

    // The output is a copy only to get its size. With separate buffers the noise is not
    // overwritten, and the iterations all process the same input.
    test::Stereo input{test::noise(kFrames, 1, 0.2), test::noise(kFrames, 2, 0.2)}, output = input;
    for ([[maybe_unused]] auto iteration : state) {
        for (int32_t done = 0; done < kFrames; done += kCallFrames) {
            float* inputs[] = {&input[0][done], &input[1][done]};
            float* outputs[] = {&output[0][done], &output[1][done]};
            plugin.process(inputs, outputs, kCallFrames);
        }
    }
    // Shown as time per sample: with two engines one iteration counts as 49152 samples, with one
    // as 24576.
    state.counters["per sample"] = {static_cast<double>(kFrames * benchCase.enginesAtWork),
                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// Registers each case twice, for example as Plugin/Comb/direct and Plugin/Comb/resampled, with the
// resample switch off and on.
const bool kRegistered = [] {
    for (const Case& benchCase : kCases) {
        for (const bool resample : {false, true}) {
            const std::string name = std::string("Plugin/") + benchCase.name + (resample ? "/resampled" : "/direct");
            benchmark::RegisterBenchmark(name.c_str(), processNoise, benchCase, resample)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
