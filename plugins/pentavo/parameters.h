// The filter bank's parameters. Its bands are not among them: they live in a file.
#pragma once

#include "framework/parameter.h"

#include <array>

namespace tessaron::pentavo {

enum Parameter {
    kResample,
    kFilterMode, ///< 0: notches, anything else: slots
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
    kSlotFloor,
};

enum Command { kZoomIn = 14, kZoomOut, kZoomReset };

inline constexpr std::array kParameters{
    resampleSwitch(),
    storedParameter("FiltMde"),
    storedParameter("AvgMode"),
    storedParameter("NumAvg"),
    channelChoice("ChSel"),
    storedParameter("showin"),
    storedParameter("showout"),
    storedParameter("trkpeak"),
    ParameterInfo{.name = "depth", .range = {.high = 100, .inverted = true}},
};

} // namespace tessaron::pentavo
