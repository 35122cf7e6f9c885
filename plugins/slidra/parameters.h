// The band equaliser's parameters. A band's attenuation is labelled in percent, each of which is one decibel.
#pragma once

#include "framework/band_commands.h"
#include "framework/parameter.h"

#include <array>

namespace tessaron::slidra {

inline constexpr int32_t kBandCount = 20;

/// The bands come first.
enum Parameter {
    kResample = kBandCount,
    kFilterMode, ///< exactly 0: the bands; otherwise the curve of the points file
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
};

enum Command {
    kZoomIn = 31,
    kZoomOut,
    kZoomReset,
    kAllBandsUp,
    kNormalize,
    kAllBandsDown,
    kStepUp,
    kStepDown,
    kRebuild = 41,
    kRebuildAlias,
};

inline constexpr auto kParameters = [] {
    std::array<ParameterInfo, kTrackPeak + 1> table;
    for (int32_t band = 0; band < kBandCount; ++band) {
        table[band] = integerParameter({"Band", band + 1}, "%", kBandPercent, 1, 6);
        table[band].decimals = 1;
    }
    std::ranges::copy(std::array{resampleSwitch(), storedParameter("FiltMde"), storedParameter("avgmode"),
                                 storedParameter("numavg"), channelChoice("chsel"), storedParameter("showin"),
                                 storedParameter("showout"), storedParameter("trackpk")},
                      &table[kResample]);
    return table;
}();

} // namespace tessaron::slidra
