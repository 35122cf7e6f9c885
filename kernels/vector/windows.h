// The symmetric windows. Each weight serves two samples, and comes from a recurrence instead of a cosine of its own.
//
// A source of weights hands out a vector at a time with `next`. `rest` gives the few before the middle.
#pragma once

#include "kernels/simd/lanes.h"
#include "kernels/vector/levels.h"

#include <cmath>
#include <numbers>
#include <type_traits>

namespace dsp::vector {
namespace {

inline constexpr int32_t kShortestWindow = 3;

inline double cosineOfStep(int32_t len, int32_t steps) { return std::cos(2 * std::numbers::pi * steps / (len - 1)); }

/// The next four values of a sequence, rounded to single precision.
template <class Quad>
Quad nextFour(auto&& next) {
    const double values[] = {next(), next(), next(), next()};
    return {_mm_movelh_ps(_mm_cvtpd_ps(_mm_loadu_pd(values)), _mm_cvtpd_ps(_mm_loadu_pd(values + 2)))};
}

/// amplitude * cos(k * step) for k = 0, 1, ...
class Cosine {
public:
    Cosine(double amplitude, double cosineOfStep)
        : factor_(2 * cosineOfStep), previous_(amplitude * cosineOfStep), current_(amplitude) {}

    double operator()() {
        const double value = current_;
        current_ = factor_ * value - previous_;
        previous_ = value;
        return value;
    }

private:
    double factor_, previous_, current_;
};

/// offset - amplitude * cos. The even and the odd samples each run their own recurrence, over twice the angle.
template <class Quad>
class RaisedCosineWeights {
public:
    RaisedCosineWeights(double offset, double amplitude, int32_t len)
        : offset_(_mm_set1_pd(offset)), factor_(_mm_set1_pd(2 * cosineOfStep(len, 2))) {
        Cosine cosine(amplitude, cosineOfStep(len, 1));
        const double first[] = {cosine(), cosine(), cosine(), cosine()};
        low_ = _mm_loadu_pd(first);
        high_ = _mm_loadu_pd(first + 2);
    }

    Quad next() {
        const Quad weights{_mm_movelh_ps(weightsOf(low_), weightsOf(high_))};
        low_ = _mm_sub_pd(_mm_mul_pd(factor_, high_), low_);
        high_ = _mm_sub_pd(_mm_mul_pd(factor_, low_), high_);
        return weights;
    }

    Quad rest() { return next(); }

private:
    __m128 weightsOf(__m128d cosines) const { return _mm_cvtpd_ps(_mm_sub_pd(offset_, cosines)); }

    __m128d offset_, factor_, low_, high_;
};

/// A parabola in half the cosine; in single precision while the window is short.
template <class Quad>
class BlackmanWeights {
public:
    BlackmanWeights(float alpha, int32_t len)
        : alpha_(alpha), halfCosine_(0.5, cosineOfStep(len, 1)), isLong_(len >= kLongFrom) {}

    Quad next() {
        if (isLong_)
            return nextFour<Quad>([this] { return weightOf(halfCosine_()); });
        const Quad l = nextFour<Quad>(halfCosine_);
        return Quad::broadcast(-4 * alpha_) * l * l + (Quad::broadcast(alpha_ + 0.5f) - l);
    }

    Quad rest() {
        return isLong_ ? next() : nextFour<Quad>([this] { return weightOf(static_cast<float>(halfCosine_())); });
    }

private:
    static constexpr int32_t kLongFrom = 1026;

    double weightOf(double l) const { return (alpha_ + 0.5) - l - 4.0 * alpha_ * l * l; }

    float alpha_;
    Cosine halfCosine_;
    bool isLong_;
};

inline constexpr float kLaneNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7};

/// A ramp by adding up its step; in single precision while the window is short enough for the rounding to stay small.
template <class Quad>
class SummedRamp {
public:
    explicit SummedRamp(int32_t len)
        : step_(static_cast<float>(2.0 / (len - 1))), lanes_(Quad::load(kLaneNumbers) * Quad::broadcast(step_)),
          isLong_(len >= kLongFrom) {}

    Quad next() {
        if (isLong_)
            return rest();
        const Quad weights = lanes_;
        lanes_ = lanes_ + Quad::broadcast(4 * step_);
        sum_ = _mm_cvtss_f32(lanes_.v);
        return weights;
    }

    Quad rest() {
        return nextFour<Quad>([this] {
            const double weight = sum_;
            sum_ += step_;
            return weight;
        });
    }

private:
    static constexpr int32_t kLongFrom = 1282;

    float step_;
    Quad lanes_;
    double sum_ = 0;
    bool isLong_;
};

/// A ramp as the sample's number times the step.
template <class V>
class ScaledRamp {
public:
    explicit ScaledRamp(int32_t len) : step_(2 / static_cast<float>(len - 1)) {}

    V next() {
        const V numbers = V::load(kLaneNumbers) + V::broadcast(static_cast<float>(position_));
        position_ += V::kLanes;
        return numbers * V::broadcast(step_);
    }

    V rest() { return next(); }

private:
    float step_;
    int32_t position_ = 0;
};

template <class Weights>
void taper(const float* src, float* dst, int32_t len, Weights weights) {
    using V = decltype(weights.next());
    const int32_t half = len / 2;
    int32_t front = 0;
    for (; half - front >= V::kLanes; front += V::kLanes) {
        const V rising = weights.next();
        const int32_t back = len - front - V::kLanes;
        (V::load(src + front) * rising).store(dst + front);
        (V::load(src + back) * backwards(rising)).store(dst + back);
    }
    float rest[V::kLanes];
    weights.rest().store(rest);
    for (const float* weight = rest; front < half; ++front, ++weight) {
        const int32_t back = len - 1 - front;
        storeFloat(loadFloat(src + front) * *weight, dst + front);
        storeFloat(loadFloat(src + back) * *weight, dst + back);
    }
    if (len % 2 != 0)
        std::memmove(dst + half, src + half, sizeof(float));
}

inline void clearEnds(float* dst, int32_t len) {
    storeFloat(0, dst);
    storeFloat(0, dst + len - 1);
}

template <class Level>
void hann(const float* src, float* dst, int32_t len) {
    taper(src, dst, len, RaisedCosineWeights<typename Level::Quad>(0.5, 0.5, len));
    if (len == kShortestWindow)
        clearEnds(dst, len);
}

template <class Level>
void hamming(const float* src, float* dst, int32_t len) {
    taper(src, dst, len, RaisedCosineWeights<typename Level::Quad>(0.54, 0.46, len));
}

/// Gives 0.42 - 0.5 cos(x) + 0.08 cos(2x).
inline constexpr float kBlackmanAlpha = -0.16f;

template <class Level>
void blackman(const float* src, float* dst, int32_t len, float alpha) {
    taper(src, dst, len, BlackmanWeights<typename Level::Quad>(alpha, len));
    clearEnds(dst, len);
}

template <class Level>
void bartlett(const float* src, float* dst, int32_t len) {
    using V = typename Level::Vector;
    taper(src, dst, len, std::conditional_t<Level::kScaledRamp, ScaledRamp<V>, SummedRamp<V>>(len));
    if (Level::kScaledRamp || len == kShortestWindow)
        clearEnds(dst, len);
}

template <auto& kernel, class... Shape>
DspStatus window(const float* src, float* dst, int32_t len, Shape... shape) {
    const DspStatus status = checkArrays(len < kShortestWindow ? 0 : len, src, dst);
    if (status == kDspOk)
        kernel(src, dst, len, shape...);
    return status;
}

} // namespace
} // namespace dsp::vector
