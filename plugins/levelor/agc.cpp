/*
 * Divides a target level by the followed level of the input and applies the result, within limits,
 * to a delayed copy of the signal. The envelope and the smoothed level carry over from block to
 * block.
 */
#include "plugins/levelor/agc.h"

#include <cmath>

namespace tessaron::levelor {
namespace {

constexpr float kTargetLevel = 0.25f, kLowestLevel = 0.00001f;
constexpr float kSmoothingSeconds = 0.0027f, kLookAheadSeconds = 0.003f;

} // namespace

void Agc::process(const Settings& settings, const ChannelBlock& input, ChannelBlock& output) {
    ring_.push(input);
    const auto delayed = ring_.delayed(static_cast<int32_t>(std::lround(kLookAheadSeconds * settings.rateHz)));
    const float maxGain = std::pow(10.0f, settings.maxGainDb / 20);

    // The levels borrow the output's storage; the loop below reads each one before overwriting it.
    ChannelBlock& levels = output;
    followLevel(settings, input, levels);
    // A level of 0.05 asks for a gain of 5, while 0.5 asks for 0.5 and gets 1. The clamp requires
    // a maximum gain of at least 0 dB.
    for (int32_t i = 0; i < kBlockLength; ++i)
        output[i] = clampToFullScale(std::clamp(kTargetLevel / levels[i], 1.0f, maxGain) * delayed[i]);
}

void Agc::followLevel(const Settings& settings, const ChannelBlock& input, ChannelBlock& levels) {
    const float releaseCoef = 1 - 1 / std::max(settings.releaseMs * settings.rateHz / 1000, 1.0f);
    const float smoothCoef = 1 / std::max(kSmoothingSeconds * settings.rateHz, 1.0f);
    float envelope = envelope_, level = smoothedLevel_;
    for (int32_t i = 0; i < kBlockLength; ++i) {
        // Rises at once with a peak and decays by the release; the next line smooths the jump.
        envelope = std::max(envelope * releaseCoef, std::abs(input[i]));
        level = std::max((1 - smoothCoef) * level + smoothCoef * envelope, kLowestLevel);
        levels[i] = level;
    }
    envelope_ = envelope;
    smoothedLevel_ = std::isfinite(level) ? level : envelope;
}

} // namespace tessaron::levelor
