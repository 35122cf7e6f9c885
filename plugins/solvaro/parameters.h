// The predictor's parameters, behind those that it shares with the canceller.
#pragma once

#include "plugins/adaptive/parameters.h"

namespace tessaron::solvaro {

enum Parameter {
    kAverageMode = adaptive::kCommonParameterCount,
    kAverageCount,
    kAnalyzerChannel,
    kGraphChannel,
    kShowInput,
    kShowOutput,
    kGraphZoom,
    kTrackPeak,
    kTrackTapPeak,
};

inline constexpr const char* kOutputChoices[] = {"Normal", "Predict"};

// clang-format off
inline constexpr auto kParameters = adaptive::parameterTable(
    {.initialDelay = 10, .outputChoices = kOutputChoices, .conditionCount = 5, .startsAdapting = true},
    storedParameter("avgmode", 1), storedParameter("numavg"), channelChoice("chsel"), channelChoice("coefsel"),
    storedParameter("showin", 1), storedParameter("showout", 1),
    storedParameter("zoomlev"), storedParameter("trackpk"), storedParameter("pkcoef"));
// clang-format on

} // namespace tessaron::solvaro
