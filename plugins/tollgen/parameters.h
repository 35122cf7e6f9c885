// The crossover's parameters. Each of the six filter types keeps its own, also while another type is active.
#pragma once

#include "framework/block.h"
#include "framework/parameter.h"

#include <array>

namespace tessaron::tollgen {

// Lays out the crossover's settings: an index for each, the ranges that give them units, and the
// table kParameters, whose order must equal that of the enum. Everything before kResample shapes
// the filter, and the plugin relies on that border both to redesign and to carry frequencies to a
// new rate. Small builders such as frequency and slope set up the entries that recur for several
// filter types.
enum Parameter {
    kFilterType,
    kLowPassCutoff,
    kLowPassAttenuation,
    kLowPassSlope,
    kHighPassCutoff,
    kHighPassAttenuation,
    kHighPassSlope,
    kBandPassHigh,
    kBandPassLow,
    kBandPassAttenuation,
    kBandPassSlope,
    kBandStopHigh,
    kBandStopLow,
    kBandStopAttenuation,
    kBandStopSlope,
    kNotchFrequency,
    kNotchDepth,
    kNotchWidth,
    kSlotFrequency,
    kSlotAttenuation,
    kSlotWidth,
    kResample,
    kAverageCount,
    kAverageMode,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
    kTrackPeak,
};

enum Command { kZoomIn = 57, kZoomOut, kZoomReset };

// The values are the whole steps of the kFilterType setting, so kTypeNames must follow the same
// order. A stored 0.37 gives 3.7, cut to 3, which is bandStop. Steps 6 to 10 have no type of their
// own and are capped to slot in designTaps.
enum class FilterType { lowPass, highPass, bandPass, bandStop, notch, slot };

inline constexpr const char* kTypeNames[] = {"LOWPASS", "HIGHPAS", "BANDPAS", "BANDSTP", "NOTCH", "SLOT"};

/// A type to each tenth; the last one has the whole upper half.
inline constexpr Range kTypeTenths{.high = 10, .rounding = Rounding::truncate};
inline constexpr Range kFrequencyHz{.low = 1, .high = kHalfRate, .inverted = true, .rounding = Rounding::truncate};
// Inverted, so a stored 0 is the full 120 dB and a stored 1 is 0 dB.
inline constexpr Range kAttenuationDb{.high = 120, .inverted = true, .rounding = Rounding::truncate};
// A stored 0 is the longest half, 512 taps, and so the steepest edge.
inline constexpr Range kSlopeHalfLength{.low = 1, .high = 512, .inverted = true, .rounding = Rounding::truncate};
// Not inverted, unlike the slope: a stored 1 is 463 taps, the narrowest notch or slot, and 0 is
// the widest.
inline constexpr Range kWidthHalfLength{.low = 3, .high = 463, .rounding = Rounding::truncate};

/// Frequencies are typed and carried between rates on a scale from 0 Hz, though the lowest in effect is 1 Hz.
inline constexpr Range kHzScale{.high = kHalfRate, .inverted = true};

constexpr ParameterInfo filterType() {
    ParameterInfo info = choiceParameter("FiltTyp", kTypeNames, kTypeTenths);
    // The range runs to 10 for the sake of the tenths, so the bounds to report, 0 to 5, have to be
    // set separately.
    info.reportedBounds = {0, std::size(kTypeNames) - 1};
    return info;
}

constexpr ParameterInfo frequency(ParameterName name, float initialHz) {
    constexpr float top = kDefaultRateHz / 2;
    // Worked out on the scale from 0 Hz but read on the one from 1 Hz, which adds a fraction below
    // 1 that truncation removes. With a top of 24000, 200 Hz is stored as 0.99167, reads as 200.99
    // and is cut to 200.
    return integerParameter(name, "Hz", kFrequencyHz, (top - initialHz) / top, 100);
}

constexpr ParameterInfo attenuation(ParameterName name) { return integerParameter(name, "dB", kAttenuationDb, 0, 6); }

constexpr ParameterInfo slope(ParameterName name) {
    ParameterInfo info = integerParameter(name, "dB/Oct", kSlopeHalfLength, 0, 32);
    info.reportedBounds = {1, 1024};
    return info;
}

// The unit is that of the displayed text. The setting itself is a half-length, which displayText
// turns into hertz.
constexpr ParameterInfo width(ParameterName name) { return integerParameter(name, "Hz", kWidthHalfLength, 1, 32); }

// clang-format off
inline constexpr std::array kParameters{
    filterType(),
    frequency("LPCutof", 5000), attenuation("LPAtten"), slope("LPSlope"),
    frequency("HPCutof", 200), attenuation("HPAtten"), slope("HPSlope"),
    frequency("BPHighC", 5000), frequency("BPLowC", 200), attenuation("BPAtten"), slope("BPSlope"),
    frequency("BSHighC", 500), frequency("BSLowC", 200), attenuation("BSAtten"), slope("BSSlope"),
    frequency("NFreq", 1000), attenuation("NDepth"), width("NWidth"),
    frequency("SFreq", 2500), attenuation("SAtten"), width("SWidth"),
    resampleSwitch(),
    storedParameter("numavg"), storedParameter("avgmode"), channelChoice("chsel"),
    storedParameter("showin"), storedParameter("showout"), storedParameter("trackpk"),
};
// clang-format on

} // namespace tessaron::tollgen
