// The comb's parameters. The fundamental and the limit give way to each other so that they stay an octave apart.
#pragma once

#include "framework/block.h"
#include "framework/parameter.h"

#include <array>

namespace tessaron::tineline {

// Describes the comb's settings twice, as indices and as entries of kParameters, and an entry's
// position there is its enum value, so both lists must change together. Ranges turn a stored 0 to
// 1 into hertz, decibels or a choice, and the inverted ones run downwards from their high end. The
// plugin casts the kHarmonics setting to HarmonicMode, so kHarmonicNames has to keep that type's
// order.
enum Parameter {
    kFundamental,
    kLimit,
    kTrack,
    kHarmonics,
    kDepth,
    kResample,
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
};

inline constexpr const char* kTrackNames[] = {"Disable", "Enable"};
inline constexpr const char* kHarmonicNames[] = {"All", "Even", "Odd"};

// The start value 0.9842932 gives 1000 - 0.9842932 * 955, a hair under 60, which truncation turns
// into 59 Hz.
inline constexpr Range kFundamentalHz{.low = 45, .high = 1000, .inverted = true, .rounding = Rounding::truncate};
inline constexpr Range kLimitHz{.low = 1, .high = kHalfRate, .inverted = true, .rounding = Rounding::truncate};
inline constexpr Range kHarmonicChoice{.high = 2, .rounding = Rounding::nearest};
inline constexpr Range kDepthDb{.high = 120, .inverted = true, .rounding = Rounding::nearest};

inline constexpr std::array kParameters{
    integerParameter("CFreq", "Hz", kFundamentalHz, 0.9842932f, 5), // 59 Hz
    integerParameter("Limit", "Hz", kLimitHz, 0.8750469f, 5),       // 1000 Hz
    switchParameter("Track", kTrackNames),
    choiceParameter("Harm", kHarmonicNames, kHarmonicChoice),
    integerParameter("Depth", "dB", kDepthDb, 0, 64),
    resampleSwitch(),
    storedParameter("avgmode", 1),
    storedParameter("numavg"),
    channelChoice("chsel"),
    storedParameter("showin", 1),
    storedParameter("showout", 1),
    storedParameter("trackpk"),
};

} // namespace tessaron::tineline
