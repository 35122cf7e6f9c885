// What the vector types can do beyond sums and products: roots, masks, shuffles, and the ragged ends of arrays.
//
// A mask is a vector whose lanes have all bits set or none.
#pragma once

#include "kernels/runtime/support.h"
#include "kernels/simd/vectors.h"

#include <cstring>

#ifdef __SSE3__
#include <pmmintrin.h>
#endif

namespace dsp {
namespace {

// Single floats move as bytes, since an array need not even be aligned to its elements.

inline float loadFloat(const float* src) {
    float value;
    std::memcpy(&value, src, sizeof value);
    return value;
}

inline void storeFloat(float value, float* dst) { std::memcpy(dst, &value, sizeof value); }

/// The first `count` floats of an array, and ones behind them: an end too short for a whole vector step.
template <int32_t size>
struct Padded {
    float values[size];

    Padded(const float* src, int32_t count) {
        for (float& value : values)
            value = 1;
        std::memcpy(values, src, count * sizeof(float));
    }
};

template <class V>
void storeFirst(V vector, float* dst, int32_t count) {
    std::memcpy(dst, &vector, count * sizeof(float));
}

// clang-format off
template <Fusion f> Float4<f> operator/(Float4<f> a, Float4<f> b) { return {_mm_div_ps(a.v, b.v)}; }
template <Fusion f> Float4<f> operator&(Float4<f> a, Float4<f> b) { return {_mm_and_ps(a.v, b.v)}; }
template <Fusion f> Float4<f> operator|(Float4<f> a, Float4<f> b) { return {_mm_or_ps(a.v, b.v)}; }
template <Fusion f> Float4<f> without(Float4<f> a, Float4<f> bits) { return {_mm_andnot_ps(bits.v, a.v)}; }
template <Fusion f> Float4<f> isLess(Float4<f> a, Float4<f> b) { return {_mm_cmplt_ps(a.v, b.v)}; }
template <Fusion f> Float4<f> isEqual(Float4<f> a, Float4<f> b) { return {_mm_cmpeq_ps(a.v, b.v)}; }
template <Fusion f> bool allSet(Float4<f> mask) { return _mm_movemask_ps(mask.v) == 0xF; }
template <Fusion f> Float4<f> squareRoot(Float4<f> a) { return {_mm_sqrt_ps(a.v)}; }
template <Fusion f> Float4<f> estimateInverseRoot(Float4<f> a) { return {_mm_rsqrt_ps(a.v)}; }
template <Fusion f> Float4<f> backwards(Float4<f> a) { return {_mm_shuffle_ps(a.v, a.v, 0x1B)}; }
template <Fusion f> Float4<f> swapInPairs(Float4<f> a) { return {_mm_shuffle_ps(a.v, a.v, 0xB1)}; }
template <Fusion f> Float4<f> evenLanesTwice(Float4<f> a) { return {_mm_shuffle_ps(a.v, a.v, 0xA0)}; }
template <Fusion f> Float4<f> oddLanesTwice(Float4<f> a) { return {_mm_shuffle_ps(a.v, a.v, 0xF5)}; }
template <Fusion f> Float4<f> evenLanesOf(Float4<f> a, Float4<f> b) { return {_mm_shuffle_ps(a.v, b.v, 0x88)}; }
template <Fusion f> Float4<f> oddLanesOf(Float4<f> a, Float4<f> b) { return {_mm_shuffle_ps(a.v, b.v, 0xDD)}; }
// clang-format on

/// a * b - c in the even lanes, a * b + c in the odd ones.
template <Fusion f>
Float4<f> mulSubAdd(Float4<f> a, Float4<f> b, Float4<f> c) {
#ifdef __SSE3__
    return {_mm_addsub_ps((a * b).v, c.v)};
#else
    return a * b + Float4<f>{_mm_xor_ps(c.v, _mm_setr_ps(-0.0f, 0, -0.0f, 0))};
#endif
}

#ifdef __AVX__
// clang-format off
template <Fusion f> Float8<f> operator/(Float8<f> a, Float8<f> b) { return {_mm256_div_ps(a.v, b.v)}; }
template <Fusion f> Float8<f> operator&(Float8<f> a, Float8<f> b) { return {_mm256_and_ps(a.v, b.v)}; }
template <Fusion f> Float8<f> operator|(Float8<f> a, Float8<f> b) { return {_mm256_or_ps(a.v, b.v)}; }
template <Fusion f> Float8<f> without(Float8<f> a, Float8<f> bits) { return {_mm256_andnot_ps(bits.v, a.v)}; }
template <Fusion f> Float8<f> isLess(Float8<f> a, Float8<f> b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ)}; }
template <Fusion f> Float8<f> isEqual(Float8<f> a, Float8<f> b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_EQ_OQ)}; }
template <Fusion f> bool allSet(Float8<f> mask) { return _mm256_movemask_ps(mask.v) == 0xFF; }
template <Fusion f> Float8<f> squareRoot(Float8<f> a) { return {_mm256_sqrt_ps(a.v)}; }
template <Fusion f> Float8<f> estimateInverseRoot(Float8<f> a) { return {_mm256_rsqrt_ps(a.v)}; }
template <Fusion f> Float8<f> swapInPairs(Float8<f> a) { return {_mm256_permute_ps(a.v, 0xB1)}; }
template <Fusion f> Float8<f> evenLanesTwice(Float8<f> a) { return {_mm256_moveldup_ps(a.v)}; }
template <Fusion f> Float8<f> oddLanesTwice(Float8<f> a) { return {_mm256_movehdup_ps(a.v)}; }
// clang-format on

template <Fusion f>
Float8<f> backwards(Float8<f> a) {
    return {_mm256_permute_ps(_mm256_permute2f128_ps(a.v, a.v, 1), 0x1B)};
}

template <Fusion f>
Float8<f> evenLanesOf(Float8<f> a, Float8<f> b) {
    return {_mm256_shuffle_ps(_mm256_permute2f128_ps(a.v, b.v, 0x20), _mm256_permute2f128_ps(a.v, b.v, 0x31), 0x88)};
}

template <Fusion f>
Float8<f> oddLanesOf(Float8<f> a, Float8<f> b) {
    return evenLanesOf(swapInPairs(a), swapInPairs(b));
}

template <Fusion f>
Float8<f> mulSubAdd(Float8<f> a, Float8<f> b, Float8<f> c) {
#ifdef __FMA__
    if constexpr (f == Fusion::fused)
        return {_mm256_fmaddsub_ps(a.v, b.v, c.v)};
#endif
    return {_mm256_addsub_ps((a * b).v, c.v)};
}
#endif

template <class V>
V select(V mask, V whereSet, V elsewhere) {
    return (whereSet & mask) | without(elsewhere, mask);
}

/// The floats that precede the first address of an array that suits a `V`; 0 if no element lies on one.
template <class V>
int32_t floatsToAlignment(const float* array, int32_t len) {
    const int32_t bytes = bytesToAlignment(array, sizeof(V));
    return bytes % sizeof(float) == 0 ? smaller<int32_t>(bytes / sizeof(float), len) : 0;
}

} // namespace
} // namespace dsp
