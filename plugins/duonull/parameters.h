// The canceller's parameters, behind those that it shares with the predictor.
#pragma once

#include "plugins/adaptive/parameters.h"
#include "plugins/duonull/canceller.h"

namespace tessaron::duonull {

enum Parameter {
    kDelayChannel = adaptive::kCommonParameterCount,
    kReferenceGain,
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kGraphZoom,
    kTrackPeak,
    kTrackTapPeak,
};

/// The host is shown whole decibels; the gain in effect is the exact value.
inline constexpr Range kReferenceGainDb{.high = kMaxReferenceGainDb, .rounding = Rounding::truncate};

inline constexpr const char* kOutputChoices[] = {"Normal", "Reject"};
inline constexpr const char* kDelayChannelChoices[] = {"Pri Dly", "Ref Dly"};

// clang-format off
inline constexpr auto kParameters = adaptive::parameterTable(
    {.initialDelay = 100, .outputChoices = kOutputChoices, .conditionCount = 7, .startsAdapting = false},
    switchParameter("DelayCh", kDelayChannelChoices, 0, kOnFromHalf),
    integerParameter("RefGain", "dB", kReferenceGainDb, 0, 6),
    storedParameter("avgmode", 1), storedParameter("numavg"), channelChoice("chsel"),
    storedParameter("showin", 1), storedParameter("showout", 1),
    storedParameter("zoomlev"), storedParameter("trackpk"), storedParameter("pkcoef"));
// clang-format on

} // namespace tessaron::duonull
