#include "plugins/adaptive/nlms_filter.h"

#include "framework/block.h"
#include "kernels/simd/vectors.h"

#include <cmath>

namespace tessaron::adaptive {
namespace {

using Vector = dsp::Float4<dsp::Fusion::separate>;

constexpr float kPowerSmoothing = 0.000625f;
constexpr float kPeakDecay = 0.00002f;
constexpr float kLowestPower = 0.0001f;
constexpr float kHighestPower = 1e12f;
constexpr float kNormalizedStepScale = 0.0625f;
constexpr float kSmallestNormalizedStep = 0.00003f;
constexpr float kLargestNormalizedStep = 0.0039f;
constexpr float kBiasRate = 0.00001f;
constexpr float kKeptByLeak = 1 - 0x1p-23f;

/// Bounded far above any signal, since a level that overflowed would never fall again.
float powerOf(float sample) { return std::min(kHighestPower, sample * sample); }

/// In double precision: one minus so small a weight is too coarse as a float.
float smoothed(float level, float power, double weight) {
    return static_cast<float>((1 - weight) * level + weight * power);
}

float sumOfLanes(Vector vector) {
    const __m128 halves = _mm_add_ps(vector.v, _mm_movehl_ps(vector.v, vector.v));
    return _mm_cvtss_f32(_mm_add_ss(halves, _mm_shuffle_ps(halves, halves, 1)));
}

/// Moves the taps along the previous sample's window, which is this one a place further on, and filters this one with
/// the result. One pass does both, so that a tap is loaded and stored once.
template <bool leaks>
float fusedPass(float* taps, int32_t count, const float* window, float correction) {
    const Vector corrections = Vector::broadcast(correction), kept = Vector::broadcast(kKeptByLeak);
    const auto productsAt = [&](int32_t k) {
        const Vector old = Vector::loadAligned(taps + k);
        const Vector updated = mulAdd(corrections, Vector::load(window + k + 1), leaks ? kept * old : old);
        updated.storeAligned(taps + k);
        return updated * Vector::load(window + k);
    };

    Vector even = Vector::zero(), odd = Vector::zero();
    int32_t k = 0;
    for (; k + 16 <= count; k += 16) {
        even = even + productsAt(k);
        odd = odd + productsAt(k + 4);
        even = even + productsAt(k + 8);
        odd = odd + productsAt(k + 12);
    }
    for (; k + 4 <= count; k += 4)
        even = even + productsAt(k);
    float rest = 0;
    for (; k < count; ++k) {
        taps[k] = correction * window[k + 1] + (leaks ? kKeptByLeak * taps[k] : taps[k]);
        rest += taps[k] * window[k];
    }
    return sumOfLanes(even + odd) + rest;
}

} // namespace

void NlmsFilter::setAdaptCondition(Condition condition, float thresholdPower) {
    switch (condition) {
    case Condition::always: gate_ = {}; break;
    case Condition::inputAbove: gate_ = {.source = &Levels::input, .low = thresholdPower}; break;
    case Condition::inputBelow: gate_ = {.source = &Levels::input, .high = thresholdPower}; break;
    case Condition::errorAbove: gate_ = {.source = &Levels::error, .low = thresholdPower}; break;
    case Condition::errorBelow: gate_ = {.source = &Levels::error, .high = thresholdPower}; break;
    case Condition::referenceAbove: gate_ = {.source = &Levels::reference, .low = thresholdPower}; break;
    case Condition::referenceBelow: gate_ = {.source = &Levels::reference, .high = thresholdPower}; break;
    }
}

void NlmsFilter::setLength(int32_t length) {
    length = std::clamp(length, kMinLength, kMaxLength);
    if (length == length_)
        return;
    length_ = length;
    reset();
}

void NlmsFilter::reset() {
    std::fill_n(coefficients_.begin(), length_, 0.0f);
    levels_ = {};
    power_ = 1;
    normalizedStep_ = 0;
    lastError_ = 0;
}

void NlmsFilter::beginBlock() {
    const float step = settings.autoNormalize ? normalizedStep_ : settings.step;
    blockStep_ = settings.adapt ? 2 * step : 0;
    gateOpened_ = false;
}

void NlmsFilter::endBlock() {
    normalizedStep_ =
        std::clamp(settings.step / power_ * kNormalizedStepScale, kSmallestNormalizedStep, kLargestNormalizedStep);
}

void NlmsFilter::followPower(float sample) {
    power_ = std::max(smoothed(power_, powerOf(sample), kPowerSmoothing), kLowestPower);
}

void NlmsFilter::followPeak(float& level, float sample) {
    const float power = powerOf(sample);
    level = std::max(smoothed(level, power, kPeakDecay), power);
}

float NlmsFilter::adaptAndFilter(float target, const float* window) {
    const float estimate = updateAndEstimate(gatedStep() * lastError_, window);
    const float error = target - estimate;
    // With the error clamped, too large a step makes the taps wander but not explode. Absurd samples or loaded taps
    // can still overflow, and any tap that does shows in this very estimate.
    if (!std::isfinite(error)) [[unlikely]] {
        reset();
        return 0;
    }
    lastError_ = clampToFullScale(error);
    return settings.outputsPrediction ? clampToFullScale(estimate) : lastError_;
}

float NlmsFilter::gatedStep() {
    const bool passes = gate_.low < gateLevel() && gateLevel() < gate_.high;
    gateOpened_ |= passes;
    return passes ? blockStep_ : 0;
}

float NlmsFilter::updateAndEstimate(float correction, const float* window) {
    const int32_t tapCount = length_ - 1;
    const auto pass = taps_ == Taps::leaking ? fusedPass<true> : fusedPass<false>;
    float& bias = coefficients_[tapCount];
    bias += correction * kBiasRate;
    return bias + pass(coefficients_.data(), tapCount, window, correction);
}

} // namespace tessaron::adaptive
