#include "plugins/obverso/adaptive_filter.h"

#include <algorithm>
#include <numeric>

namespace tessaron::obverso {
namespace {

constexpr float kQuietestMagnitude = 1e-4f;
/// Far beyond any audio. An inverse that overflowing input had driven to 0 could never grow again.
constexpr float kLoudestMagnitude = 1e9f;
constexpr float kLeastAutoGain = 1e-5f, kGreatestAutoGain = 1e5f;

struct Skirts {
    float target;
    int32_t lowerRampHz, upperRampHz;
    float rounding; ///< added to a ramp's length in bins before it is truncated
};

constexpr Skirts kVoiceSkirts{0.01f, 300, 500, 0};
constexpr Skirts kAttackSkirts{1, 100, 167, 0.5f};

/// Of a whole spectrum, from its bins up to half the rate: all but the first and the last have a mirror image.
float energyOf(std::span<const float> magnitudes) {
    const float sum = std::transform_reduce(magnitudes.begin(), magnitudes.end(), magnitudes.begin(), 0.0f);
    return 2 * sum - magnitudes.front() * magnitudes.front() - magnitudes.back() * magnitudes.back();
}

void scale(DspComplex& bin, float gain) {
    bin.re *= gain;
    bin.im *= gain;
}

} // namespace

void AdaptiveInverseFilter::reset(bool alsoTilt) {
    averageInverse_.fill(1);
    curve_.fill(1);
    autoGain_ = 1;
    if (alsoTilt)
        tilt_.fill(1);
}

void AdaptiveInverseFilter::setOutputShape(OutputShape shape) {
    std::ranges::transform(outputShapeDb(shape, settings.rateHz), tilt_.begin(), gainOfDb);
}

void AdaptiveInverseFilter::process(std::span<const float> in, std::span<float> out) {
    stft_.process(in, out, [this](OverlapAddFft::Spectrum spectrum) { processFrame(spectrum); });
}

void AdaptiveInverseFilter::processFrame(OverlapAddFft::Spectrum spectrum) {
    Magnitudes magnitudes;
    dspMagnitude(spectrum.data(), magnitudes.data(), kBins + 1);
    if (settings.adaptOn)
        adapt(magnitudes);
    const float gain = settings.autoGainOn ? autoGain_ : settings.fixedGain;
    buildCurve(gain);
    applyCurve(spectrum);
    followLevel(magnitudes, gain);
}

void AdaptiveInverseFilter::adapt(const Magnitudes& magnitudes) {
    const float rate = settings.adaptRate;
    Curve bounded;
    for (int32_t k = 0; k < kUsedBins; ++k)
        bounded[k] = std::min(kLoudestMagnitude, std::max(kQuietestMagnitude, magnitudes[k]));
    for (int32_t k = 0; k < kUsedBins; ++k) {
        // A moment's silence in a bin must not raise it at once.
        const float inverse = std::min(2 * averageInverse_[k], 1 / bounded[k]);
        averageInverse_[k] = rate * inverse + (1 - rate) * averageInverse_[k];
    }
}

void AdaptiveInverseFilter::buildCurve(float gain) {
    const float largest = std::reduce(averageInverse_.begin(), averageInverse_.begin() + kUsedBins, 0.0f,
                                      [](float a, float b) { return std::max(a, b); });
    dspMulConst(averageInverse_.data(), 1 / largest, curve_.data(), kUsedBins);
    limitBand();
    // Not as 1 - amount * (1 - curve), which would round the deepest cuts to silence.
    const float amount = settings.amount;
    for (int32_t k = 0; k < kUsedBins; ++k)
        curve_[k] = (amount * curve_[k] + (1 - amount)) * tilt_[k] * gain;
    std::fill(curve_.begin() + kUsedBins, curve_.end(), curve_[kUsedBins - 1]);
}

void AdaptiveInverseFilter::limitBand() {
    const float perRate = 1 / static_cast<float>(settings.rateHz);
    const auto binOf = [perRate](int32_t hz, float rounding = 0) {
        const auto bin = static_cast<int32_t>(static_cast<float>(hz * 2 * kBins) * perRate + rounding);
        return std::clamp(bin, 0, kUsedBins - 1);
    };
    const Band& band = settings.band;
    const Skirts& skirts = band.filterOption == FilterOption::voice ? kVoiceSkirts : kAttackSkirts;
    rampAway(binOf(band.lowLimitHz), -1, binOf(skirts.lowerRampHz, skirts.rounding), skirts.target);
    rampAway(binOf(band.highLimitHz), 1, binOf(skirts.upperRampHz, skirts.rounding), skirts.target);
}

/// A straight line in dB from the limit to the target, which holds from there on.
void AdaptiveInverseFilter::rampAway(int32_t limitBin, int32_t direction, int32_t length, float target) {
    const int32_t room = direction < 0 ? limitBin : kUsedBins - 1 - limitBin;
    std::fill_n(curve_.begin() + (direction < 0 ? 0 : limitBin + 1), room, target);
    float level = curve_[limitBin];
    const float step = std::pow(target / level, 1 / static_cast<float>(length));
    for (int32_t distance = 1; distance <= std::min(length, room); ++distance)
        curve_[limitBin + direction * distance] = level *= step;
}

void AdaptiveInverseFilter::applyCurve(OverlapAddFft::Spectrum spectrum) const {
    for (size_t k = 0; k < kBins; ++k)
        scale(spectrum[k], curve_[k]);
    scale(spectrum[kBins], curve_.back());
    for (size_t k = 1; k < kBins; ++k)
        scale(spectrum[spectrum.size() - k], curve_[k]);
}

/// Runs while the fixed gain is in use too, so that switching over does not jump.
void AdaptiveInverseFilter::followLevel(const Magnitudes& magnitudes, float gain) {
    Magnitudes filtered;
    std::ranges::transform(magnitudes, curve_, filtered.begin(), std::multiplies());
    filtered.back() = magnitudes.back() * curve_.back();
    const float makeUp = gain * std::sqrt(energyOf(magnitudes) / energyOf(filtered));
    // Silence, like an overflow, has no ratio.
    const float wanted = std::isnan(makeUp) ? 1 : makeUp;
    const float rate = settings.adaptRate;
    autoGain_ = std::clamp((1 - rate) * autoGain_ + rate * wanted, kLeastAutoGain, kGreatestAutoGain);
}

} // namespace tessaron::obverso
