// The gain stage's parameters: two for the automatic gain control, then seven for the limiter.
#pragma once

#include "framework/parameter.h"

#include <array>

namespace tessaron::levelor {

enum Parameter {
    kResample,
    kGainMode, ///< exactly 1 runs the limiter, any other value the automatic gain control
    kAgcRelease,
    kMaxGain,
    kThreshold,
    kLimit,
    kExpandRatio,
    kCompressRatio,
    kAttack,
    kRelease,
    kLookAhead,
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
};

/// All settings are shown as whole numbers; the limiter's apply with their fractions.
constexpr Range falling(float low, float high) { return {low, high, true, Rounding::truncate}; }

inline constexpr Range kLevelDb = falling(-100, 0);
inline constexpr Range kRatio = falling(1, 99);

constexpr ParameterInfo maxGain() {
    ParameterInfo info = integerParameter("Gain", "dB", falling(0, 100), 1, 5);
    info.reportedBounds = {1, 100};
    return info;
}

inline constexpr std::array kParameters{
    resampleSwitch(),
    storedParameter("GainMd"),
    integerParameter("Releas", "ms", falling(1, 1000), 1, 5),
    maxGain(),
    integerParameter("Compre", "dB", kLevelDb, 0, 5),
    integerParameter("Limit", "dB", kLevelDb, 0, 5),
    integerParameter("ERatio", "", kRatio, 0, 5),
    integerParameter("CRatio", "", kRatio, 0, 5),
    integerParameter("Attack", "ms", falling(0, 250), 0, 10),
    integerParameter("Relea", "ms", falling(50, 2000), 0, 100),
    integerParameter("LookA", "ms", falling(1, 250), 0, 10),
    storedParameter("avgmode"),
    storedParameter("numavg"),
    channelChoice("chsel"),
    storedParameter("showin"),
    storedParameter("showout"),
    storedParameter("trackpk"),
};

} // namespace tessaron::levelor
