// Products of interleaved complex values. The kernels count floats, two to a value.
#pragma once

#include "kernels/simd/lanes.h"
#include "kernels/vector/levels.h"

namespace dsp::vector {
namespace {

// Real parts sit in even lanes. For (1 + 2i)(3 + 4i) the lane products are (3, 6) and (8, 4);
// subtracting in even lanes and adding in odd ones gives (-5, 10).
template <class V>
V complexProduct(V a, V b) {
    return mulSubAdd(a, evenLanesTwice(b), swapInPairs(a) * oddLanesTwice(b));
}

template <class V>
V loadFirst(const float* src, int32_t count) {
    return V::load(Padded<V::kLanes>(src, count).values);
}

template <class Level>
void multiplyByConstant(const float* src, DspComplex c, float* dst, ptrdiff_t floats) {
    using V = typename Level::Vector;
    // Eight floats fill the widest vector loaded here; a four-lane one takes the first two pairs.
    const float pairs[] = {c.re, c.im, c.re, c.im, c.re, c.im, c.re, c.im};
    const V factor = V::load(pairs);
    const auto multiplyFew = [&](ptrdiff_t at, int32_t count) {
        if (count > 0)
            storeFirst(complexProduct(loadFirst<V>(src + at, count), factor), dst + at, count);
    };

    // Alignment must be reachable in whole pairs, or real and imaginary lanes would trade places
    // against `factor`. The length check makes sure the head fits.
    const bool alignable = isAligned(dst, sizeof c) && floats >= V::kLanes;
    // Level0, for example, streams above 524288 / (2 * 4) = 65536 floats.
    const bool streams = alignable && keepsInStep<V>(src, dst) && exceedsCaches<Level>(floats, 2);
    ptrdiff_t done = alignable ? floatsToAlignment<V>(dst, V::kLanes) : 0;
    multiplyFew(0, done);
    for (; floats - done >= V::kLanes; done += V::kLanes) {
        const V product = complexProduct(V::load(src + done), factor);
        streams ? product.stream(dst + done) : product.store(dst + done);
    }
    // Streamed stores are weakly ordered; the fence puts them ahead of the stores that follow.
    if (streams)
        _mm_sfence();
    multiplyFew(done, floats - done);
}

template <class Level>
void multiplyInPlace(const float* src, float* srcDst, int32_t floats) {
    using V = typename Level::Vector;
    int32_t done = 0;
#pragma GCC unroll 2
    for (const int32_t inVectors = floats - floats % V::kLanes; done < inVectors; done += V::kLanes)
        complexProduct(V::load(srcDst + done), V::load(src + done)).store(srcDst + done);
    // The leftover pairs go through padded copies, and only `rest` floats are written back.
    if (const int32_t rest = floats - done; rest > 0)
        storeFirst(complexProduct(loadFirst<V>(srcDst + done, rest), loadFirst<V>(src + done, rest)), srcDst + done,
                   rest);
}

template <auto& kernel>
DspStatus mulComplexConst(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    const DspStatus status = checkArrays(len, src, dst);
    // Widened before doubling, since 2^30 values make 2^31 floats, too many for int32_t.
    if (status == kDspOk)
        kernel(reinterpret_cast<const float*>(src), c, reinterpret_cast<float*>(dst), ptrdiff_t{2} * len);
    return status;
}

/// An even length opens with two real bins, an odd one with one. The two go through the kernel like any pair, which
/// keeps its vectors aligned, and are put right afterwards.
template <auto& kernel>
DspStatus mulPackedInPlace(const float* src, float* srcDst, int32_t len) {
    if (const DspStatus status = checkArrays(len, src, srcDst); status != kDspOk)
        return status;
    // With `len` 8, floats 0 and 1 are real; with 7 only float 0 is, and the pairs start at float
    // 1.
    const int32_t firstPair = len % 2, lastReal = 1 - firstPair;
    // Both real products are taken before the kernel runs, because it overwrites these floats when
    // `len` is even.
    const float first = loadFloat(srcDst) * loadFloat(src);
    const float last = loadFloat(srcDst + lastReal) * loadFloat(src + lastReal);
    kernel(src + firstPair, srcDst + firstPair, len - firstPair);
    storeFloat(first, srcDst);
    // For odd lengths this stores the same value in the same float again.
    storeFloat(last, srcDst + lastReal);
    return kDspOk;
}

} // namespace
} // namespace dsp::vector
