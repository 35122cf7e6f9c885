// Decibels and back without a call or a branch, so that a loop over samples vectorises. Both are good to a few units
// in the last place, which the expander needs: it multiplies an error in the level by up to 98.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numbers>

namespace tessaron::levelor {

inline constexpr int kMantissaBits = 23, kExponentBias = 127;
inline constexpr float kDbPerNeper = 20 / std::numbers::ln10;
inline constexpr float kDbPerDoubling = 20 * std::numbers::ln2 / std::numbers::ln10;

/// For a positive, normal level.
inline float levelToDb(float level) {
    // level = mantissa * 2^doublings with the mantissa around 1, where the series of ln m = 2 artanh(s) is short.
    constexpr auto kLowestMantissa = std::bit_cast<int32_t>(std::numbers::sqrt2_v<float> / 2);
    const auto bits = std::bit_cast<int32_t>(level);
    const int32_t doublings = (bits - kLowestMantissa) >> kMantissaBits;
    const auto mantissa = std::bit_cast<float>(bits - (doublings << kMantissaBits));
    const float s = (mantissa - 1) / (mantissa + 1), square = s * s;
    const float nepers = s * (2 + square * (2.0f / 3 + square * (2.0f / 5 + square * (2.0f / 7))));
    return kDbPerDoubling * static_cast<float>(doublings) + kDbPerNeper * nepers;
}

/// 0 below the smallest normal float.
inline float dbToGain(float db) {
    // A whole number of doublings goes into the exponent; the rest, within 3 dB, into the exponential series.
    const float doublings = std::min(std::max(db * (1 / kDbPerDoubling), float{-kExponentBias}), float{kExponentBias});
    const auto exponent = static_cast<int32_t>(doublings + (kExponentBias + 0.5f));
    const float x = (doublings - static_cast<float>(exponent - kExponentBias)) * std::numbers::ln2_v<float>;
    const float rest =
        1 + x * (1 + x * (0.5f + x * (1.0f / 6 + x * (1.0f / 24 + x * (1.0f / 120 + x * (1.0f / 720))))));
    return rest * std::bit_cast<float>(exponent << kMantissaBits);
}

} // namespace tessaron::levelor
