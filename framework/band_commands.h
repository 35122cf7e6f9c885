// Five consecutive commands that move all bands of a graphic shape at once. They work on the bands' normalised
// values, in which 1 leaves a band alone and 0 attenuates it by 100 percent.
#pragma once

#include "framework/parameter.h"

#include <algorithm>
#include <span>

namespace tessaron {

inline constexpr Range kBandPercent{.high = 100, .inverted = true};

/// In the order of their numbers.
enum class BandCommand {
    noAttenuation,
    normalize, ///< shifts the shape until its least attenuated band is left alone
    fullAttenuation,
    onePercentLess,
    onePercentMore,
};

inline float steppedBand(float value, float stepPercent) {
    constexpr float kRoundingRestPercent = 0.009f;
    const float percent = kBandPercent.value(value) + stepPercent;
    return kBandPercent.normalized(percent < kRoundingRestPercent ? 0 : percent);
}

/// `values` may not be empty.
inline void applyBandCommand(BandCommand command, std::span<float> values) {
    const float shift = 1 - std::clamp(std::ranges::max(values), 0.0f, 1.0f);
    for (float& value : values) {
        switch (command) {
        case BandCommand::noAttenuation: value = 1; break;
        case BandCommand::normalize: value = std::clamp(value, 0.0f, 1.0f) + shift; break;
        case BandCommand::fullAttenuation: value = 0; break;
        case BandCommand::onePercentLess: value = steppedBand(value, -1); break;
        case BandCommand::onePercentMore: value = steppedBand(value, 1); break;
        }
    }
}

} // namespace tessaron
