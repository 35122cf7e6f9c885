// The noise reducer's parameters. All start at 0: the full reduction, in basic mode.
#pragma once

#include "framework/band_commands.h"
#include "framework/parameter.h"
#include "plugins/hushwell/subtractor.h"

#include <array>

namespace tessaron::hushwell {

// The order matters: HushwellVST::applyParameter takes everything up to kMode, apart from kClear,
// as a reason to post a new reduction. The bands must stay consecutive, since they are addressed
// as kFirstBand + band.
enum Parameter {
    kFirstBand,
    kMasterAttenuation = kFirstBand + kBandCount,
    kResample,
    kOutputGain,
    kMode,
    kClear,
    kAverageMode,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
    kParameterCount,
};

/// Zooming concerns the editor alone. The other five are those of `BandCommand`.
enum Command {
    // The commands start beyond the 31 parameters, so no index means both. From kNoAttenuation on
    // they must keep the order of BandCommand, because runCommand converts them by subtraction.
    kZoomIn = 35,
    kZoomOut,
    kZoomReset,
    kNoAttenuation,
    kNormalize,
    kFullAttenuation,
    kOnePercentLess,
    kOnePercentMore,
};

inline constexpr Range kOutputGainDb{.high = 30};
inline constexpr const char* kModeNames[] = {"BasMode", "AdvMode"};

constexpr ParameterInfo amount(ParameterName name, const char* label, Range range) {
    ParameterInfo info = integerParameter(name, label, range, 0, 6);
    info.decimals = 1;
    return info;
}

// Filled by enumerator, so the order of these lines is free, but an enumerator without a line
// would keep a default entry. Band 0 is named with the number 1.
inline constexpr auto kParameters = [] {
    std::array<ParameterInfo, kParameterCount> table;
    for (int band = 0; band < kBandCount; ++band)
        table[kFirstBand + band] = amount({"Band", band + 1}, "%", kBandPercent);
    table[kMasterAttenuation] = amount("MAtten", "%", kBandPercent);
    table[kResample] = resampleSwitch();
    table[kOutputGain] = amount("OutGain", "dB", kOutputGainDb);
    table[kMode] = switchParameter("Mode", kModeNames);
    table[kClear] = {.name = "Clear", .role = Role::action, .properties = Properties::toggle};
    table[kAverageMode] = storedParameter("avgmode");
    table[kAverageCount] = storedParameter("numavg");
    table[kAnalyzerChannel] = channelChoice("chsel");
    table[kShowInput] = storedParameter("showin");
    table[kShowOutput] = storedParameter("showout");
    table[kTrackPeak] = storedParameter("trackpk");
    return table;
}();

} // namespace tessaron::hushwell
