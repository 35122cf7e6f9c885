// What the adaptive and the manual filter both do to an inverted spectrum: confine it to a band, and tilt it.
#pragma once

#include "framework/fir_design.h"

#include <cmath>
#include <cstdint>

namespace tessaron::obverso {

inline constexpr int32_t kBins = kDesignBins;
inline constexpr int32_t kNarrowestBandHz = 10;

/// Bin k lies at k * rate / 1024.
using Curve = std::array<float, kBins>;

/// Outside the band, `voice` falls away and `attack` lets the sound through.
enum class FilterOption { voice, attack };

enum class OutputShape {
    flat,
    pink,  ///< 3 dB less per octave above 100 Hz
    voice, ///< 6 dB less per octave on either side of 500 Hz, and no DC
};

struct Band {
    FilterOption filterOption = FilterOption::voice;
    int32_t lowLimitHz = 0;
    int32_t highLimitHz = 0;
};

Curve outputShapeDb(OutputShape shape, int32_t rateHz);

inline float gainOfDb(float db) { return std::pow(10.0f, db / 20); }

} // namespace tessaron::obverso
