// The equaliser's parameters. Each property of a band is a run of eight, so band b's width is `kWidth + b`.
#pragma once

#include "framework/parameter.h"
#include "plugins/tunevo/section.h"

#include <array>

namespace tessaron::tunevo {

// Hosts know parameters by these numbers, and the code compares them as ranges: the bands' runs
// start at 1, 9, 17 and 25, and kOutputGain is 33. kParameterCount stays last because it sizes the
// table.
enum Parameter {
    kResample,
    kFrequency,
    kWidth = kFrequency + kBandCount,
    kBoost = kWidth + kBandCount,
    kActive = kBoost + kBandCount,
    kOutputGain = kActive + kBandCount,
    kShowInactive,
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
    kParameterCount,
};

// ZoomLevel is given only kZoomIn, so the three zoom commands keep consecutive numbers: 67, 68 and
// 69.
enum Command { kResetBands = 42, kZoomIn = 67, kZoomOut, kZoomReset };

inline constexpr Range kFrequencyHz{.high = kHalfRate, .inverted = true};
inline constexpr Range kRelativeWidth{.low = 0.1667f, .high = 3.4483f, .inverted = true};
inline constexpr Range kBoostDb{.low = -60, .high = 16, .inverted = true};
inline constexpr Range kOutputGainDb{.low = -60, .high = 60};

// The inverted range falls 76 dB from its high end of 16 dB, so 0 dB lies at 16 / 76.
inline constexpr float kNoBoost = 0.2105263f;

inline constexpr auto kParameters = [] {
    std::array<ParameterInfo, kParameterCount> table;
    table[kResample] = {.name = "Resamp", .label = "", .range = kOnFromHalf, .role = Role::resampleSwitch};
    // Bands count from 0 in the indices and from 1 in the names.
    for (int b = 0; b < kBandCount; ++b) {
        table[kFrequency + b] = {.name = {"", b + 1, "CntFrq"}, .label = "Hz", .initial = 1, .range = kFrequencyHz};
        table[kWidth + b] = {.name = {"", b + 1, "Width"}, .label = "", .initial = 1, .range = kRelativeWidth};
        table[kBoost + b] = {.name = {"", b + 1, "Boost"}, .label = "dB", .initial = kNoBoost, .range = kBoostDb};
        table[kActive + b] = {.name = {"", b + 1, "Active"}, .label = "", .range = kOnAboveHalf};
    }
    // Halfway from -60 to 60 is 0 dB.
    table[kOutputGain] = {.name = "OutGain", .label = "dB", .initial = 0.5f, .range = kOutputGainDb};
    table[kShowInactive] = {.name = "ShInAct", .range = kOnAboveHalf};
    table[kAverageMode] = storedParameter("avgmode", 1);
    table[kAverageCount] = storedParameter("numavg");
    table[kAnalyzerChannel] = channelChoice("chsel");
    table[kShowInput] = storedParameter("showin", 1);
    table[kShowOutput] = storedParameter("showout", 1);
    table[kTrackPeak] = storedParameter("trackpk");
    // Runs last, since it also overwrites the properties of the rows that storedParameter and
    // channelChoice made.
    for (ParameterInfo& row : table)
        row.properties = Properties::blank;
    return table;
}();

} // namespace tessaron::tunevo
