// Magnitudes and phases of complex values.
//
// A magnitude is the processor's estimate of an inverse root, refined once. The exact root stands in where the
// estimate fails: for sums of squares that are zero, subnormal, infinite or not a number.
#pragma once

#include "kernels/simd/lanes.h"
#include "kernels/vector/levels.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace dsp::vector {
namespace {

template <class V>
V sumOfSquares(V re, V im) {
    return mulAdd(re, re, im * im);
}

template <class V>
V sumOfRoundedSquares(V re, V im) {
    return re * re + im * im;
}

template <class V>
V canEstimateRoot(V x) {
    return without(isLess(x, V::broadcast(INFINITY)), isLess(x, V::broadcast(FLT_MIN)));
}

/// One Newton step, arranged so that the root comes out without a division.
template <class V>
V rootToFirstOrder(V x) {
    const V inverse = estimateInverseRoot(x), root = x * inverse;
    return V::broadcast(0.5f) * root * (V::broadcast(3) - inverse * root);
}

template <class V>
V rootToSecondOrder(V x) {
    const V inverse = estimateInverseRoot(x);
    const V error = negMulAdd(x * inverse, inverse, V::broadcast(1));
    const V correction = mulAdd(V::broadcast(0.375f), error, V::broadcast(0.5f)) * error;
    return mulAdd(correction, inverse, inverse) * x;
}

/// The magnitudes of two vectors' worth of interleaved values: all estimated, or all exact.
template <class Level, auto sumOf>
void magnitudeBlock(const float* src, float* dst) {
    using V = typename Level::MagnitudeVector;
    const auto sumsAt = [=](int32_t at) {
        const V a = V::load(src + 2 * at), b = V::load(src + 2 * at + V::kLanes);
        return sumOf(evenLanesOf(a, b), oddLanesOf(a, b));
    };
    const V low = sumsAt(0), high = sumsAt(V::kLanes);
    const bool estimated = allSet(canEstimateRoot(low) & canEstimateRoot(high));
    const auto root = [=](V x) {
        return !estimated ? squareRoot(x) : Level::kSecondOrderRoots ? rootToSecondOrder(x) : rootToFirstOrder(x);
    };
    root(low).store(dst);
    root(high).store(dst + V::kLanes);
}

/// Fewer values than a block holds.
template <class Level>
void magnitudeTail(const float* src, float* dst, int32_t count) {
    using V = typename Level::MagnitudeVector;
    float results[2 * V::kLanes];
    magnitudeBlock<Level, sumOfSquares<V>>(Padded<4 * V::kLanes>(src, 2 * count).values, results);
    std::memcpy(dst, results, count * sizeof(float));
}

template <class Level, auto& tailKernel = magnitudeTail<Level>>
void magnitudes(const float* src, float* dst, int32_t len) {
    using V = typename Level::MagnitudeVector;
    constexpr int32_t kBlock = 2 * V::kLanes;
    const int32_t head = floatsToAlignment<V>(dst, len);
    const int32_t headStep = Level::kMagnitudeHeadSingly ? 1 : head;
    ptrdiff_t done = 0;
    for (; done < head; done += headStep)
        tailKernel(src + 2 * done, dst + done, headStep);
    for (; len - done >= kBlock; done += kBlock)
        magnitudeBlock<Level, sumOfRoundedSquares<V>>(src + 2 * done, dst + done);
    if (done < len)
        tailKernel(src + 2 * done, dst + done, len - done);
}

/// Runs a kernel with every floating-point exception masked, and gives the caller's control word back.
template <auto& kernel>
void withExceptionsMasked(const float* src, float* dst, int32_t len) {
    const unsigned int callers = _mm_getcsr();
    _mm_setcsr(callers | _MM_MASK_MASK);
    kernel(src, dst, len);
    _mm_setcsr(callers);
}

/// Each lane by itself, so that the bits depend on neither position nor neighbours.
template <class V>
V estimatedMagnitude(V re, V im) {
    const V sum = sumOfSquares(re, im), estimated = canEstimateRoot(sum);
    const V estimate = rootToFirstOrder(select(estimated, sum, V::broadcast(1))) & estimated;
    return allSet(estimated | isEqual(sum, V::zero())) ? estimate : select(estimated, estimate, squareRoot(sum));
}

template <class V>
V exactMagnitude(V re, V im) {
    return squareRoot(sumOfSquares(re, im));
}

/// A rational function within 2e-9 of the arc tangent on [0, 1]. Never fused, so that all levels give the same bits.
template <class V>
V arcTangent(V t) {
    const V square = t * t;
    const auto cubic = [=](float c3, float c2, float c1) {
        return ((V::broadcast(c3) * square + V::broadcast(c2)) * square + V::broadcast(c1)) * square + V::broadcast(1);
    };
    return cubic(0.008561189f, 0.28050455f, 1.120234f) * t / cubic(0.04901759f, 0.565031f, 1.4535671f);
}

/// The angle in the first octant, mirrored into the value's own.
template <class V>
V phaseOf(V re, V im) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const V signBit = V::broadcast(-0.0f), one = V::broadcast(1);
    const V width = without(re, signBit), height = without(im, signBit);
    const V steep = isLess(width, height);
    const V shorter = select(steep, width, height), longer = select(steep, height, width);
    const V inOctant = arcTangent(shorter / select(isEqual(longer, V::zero()), one, longer));
    const V inQuadrant = select(steep, V::broadcast(kPi / 2) - inOctant, inOctant);
    const V leftward = isLess((re & signBit) | one, V::zero()); // -0 counts as negative
    return select(leftward, V::broadcast(kPi) - inQuadrant, inQuadrant) | (im & signBit);
}

template <class V, V (&function)(V re, V im)>
void mapSplit(const float* re, const float* im, float* dst, int32_t len) {
    int32_t done = 0;
    for (; len - done >= V::kLanes; done += V::kLanes)
        function(V::load(re + done), V::load(im + done)).store(dst + done);
    if (const int32_t rest = len - done; rest > 0) {
        const Padded<V::kLanes> lastRe(re + done, rest), lastIm(im + done, rest);
        storeFirst(function(V::load(lastRe.values), V::load(lastIm.values)), dst + done, rest);
    }
}

template <class Level, class V = typename Level::Vector>
void splitMagnitudes(const float* re, const float* im, float* dst, int32_t len) {
    if constexpr (Level::kExactSplitMagnitudes)
        mapSplit<V, exactMagnitude<V>>(re, im, dst, len);
    else
        mapSplit<V, estimatedMagnitude<V>>(re, im, dst, len);
}

template <class Level, class V = typename Level::Vector>
void phases(const float* re, const float* im, float* dst, int32_t len) {
    mapSplit<V, phaseOf<V>>(re, im, dst, len);
}

template <auto& kernel>
DspStatus fromInterleaved(const DspComplex* src, float* dst, int32_t len) {
    const DspStatus status = checkArrays(len, src, dst);
    if (status == kDspOk)
        kernel(reinterpret_cast<const float*>(src), dst, len);
    return status;
}

template <auto& kernel>
DspStatus fromSplit(const float* re, const float* im, float* dst, int32_t len) {
    const DspStatus status = checkArrays(len, re, im, dst);
    if (status == kDspOk)
        kernel(re, im, dst, len);
    return status;
}

template <auto& magnitudeBody, auto& phaseBody>
DspStatus cartToPolar(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    const DspStatus magnitudeStatus = magnitudeBody(re, im, mag, len);
    const DspStatus phaseStatus = phaseBody(re, im, phase, len);
    return magnitudeStatus != kDspOk ? magnitudeStatus : phaseStatus;
}

} // namespace
} // namespace dsp::vector
