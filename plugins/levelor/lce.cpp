/*
 * Follows the input's envelope, turns each level into a gain through the curve and applies it to
 * the delayed signal. The envelope carries over between blocks, and the output buffer holds the
 * levels until the final loop replaces them one by one.
 */
#include "plugins/levelor/lce.h"

#include "plugins/levelor/decibels.h"

#include <cmath>

namespace tessaron::levelor {
namespace {

constexpr float kLowestLevel = 0.000001f;
/// An attack shorter than three samples overshoots, and an envelope that reached infinity would stay there.
constexpr float kHighestLevel = 1e30f;

// The share of the envelope kept per sample. For 10 ms at 48000 Hz, that is 1 - 3 / 480, or
// 0.99375.
float envelopeCoef(float timeMs, float rateHz) {
    constexpr float kTimeConstants = 3;
    return 1 - kTimeConstants / std::max(timeMs * rateHz / 1000, 1.0f);
}

} // namespace

float Lce::Curve::gainForLevel(float level) const {
    const float compressSlope = (1 - compressRatio) / compressRatio;
    // Makes the two lines meet at the threshold. With a limit of -10, a threshold of -40 and both
    // ratios 2, the offset is 55, and either line gives 15 dB at -40. A level of -30 then gets 10
    // dB and comes out at -20, while -60 gets -5.
    const float expandOffset = limitDb + (compressDb - limitDb) / compressRatio - compressDb * expandRatio;

    // The bound keeps silence within what levelToDb accepts: a positive, normal number.
    const float levelDb = levelToDb(std::max(level, kLowestLevel));
    const float compressing = (levelDb - limitDb) * compressSlope;
    const float expanding = levelDb * (expandRatio - 1) + expandOffset;
    const float belowLimit = levelDb >= compressDb ? compressing : expanding;
    return dbToGain(levelDb >= limitDb ? limitDb - levelDb : belowLimit);
}

// Flattened, since the loop vectorises only with the curve inside it.
[[gnu::flatten]] void Lce::process(const Settings& settings, const ChannelBlock& input, ChannelBlock& output) {
    ring_.push(input);
    const auto delayed =
        ring_.delayed(static_cast<int32_t>(std::lround(settings.rateHz * settings.lookAheadMs / 1000)));
    // A local copy cannot be altered by the writes to output, so the curve stays constant through
    // the loop.
    const Curve curve = settings.curve;

    ChannelBlock& levels = output;
    followLevel(settings, input, levels);
    for (int32_t i = 0; i < kBlockLength; ++i)
        output[i] = clampToFullScale(curve.gainForLevel(levels[i]) * delayed[i]);
}

void Lce::followLevel(const Settings& settings, const ChannelBlock& input, ChannelBlock& levels) {
    const float attackCoef = envelopeCoef(settings.attackMs, settings.rateHz);
    const float releaseCoef = envelopeCoef(settings.releaseMs, settings.rateHz);
    float envelope = envelope_;
    for (int32_t i = 0; i < kBlockLength; ++i) {
        const float magnitude = std::min(std::abs(input[i]), kHighestLevel);
        const float kept = envelope < magnitude ? attackCoef : releaseCoef;
        envelope = magnitude * (1 - kept) + kept * envelope;
        levels[i] = envelope;
    }
    envelope_ = envelope;
}

} // namespace tessaron::levelor
