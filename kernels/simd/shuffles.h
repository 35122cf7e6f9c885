// Moves between lanes, as complex arithmetic needs them. A pair is two neighbouring lanes: one complex value.
//
// Eight lanes are two quads. Unless a name says otherwise, each quad is shuffled by itself, which is what the
// processor does fastest.
#pragma once

#include "kernels/simd/lanes.h"

namespace dsp {
namespace {

// clang-format off
/// Two lanes of `a`, then two of `b`.
template <int a0, int a1, int b0, int b1, Fusion f>
Float4<f> pick(Float4<f> a, Float4<f> b) { return {_mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(b1, b0, a1, a0))}; }
template <Fusion f> Float4<f> zipLow(Float4<f> a, Float4<f> b) { return {_mm_unpacklo_ps(a.v, b.v)}; }
template <Fusion f> Float4<f> zipHigh(Float4<f> a, Float4<f> b) { return {_mm_unpackhi_ps(a.v, b.v)}; }
template <Fusion f> Float4<f> negateOddLanes(Float4<f> a) { return {_mm_xor_ps(a.v, _mm_setr_ps(0, -0.0f, 0, -0.0f))}; }

#ifdef __AVX__
template <int a0, int a1, int b0, int b1, Fusion f>
Float8<f> pick(Float8<f> a, Float8<f> b) { return {_mm256_shuffle_ps(a.v, b.v, _MM_SHUFFLE(b1, b0, a1, a0))}; }
template <Fusion f> Float8<f> zipLow(Float8<f> a, Float8<f> b) { return {_mm256_unpacklo_ps(a.v, b.v)}; }
template <Fusion f> Float8<f> zipHigh(Float8<f> a, Float8<f> b) { return {_mm256_unpackhi_ps(a.v, b.v)}; }
template <Fusion f> Float8<f> negateOddLanes(Float8<f> a) {
    return {_mm256_xor_ps(a.v, _mm256_setr_ps(0, -0.0f, 0, -0.0f, 0, -0.0f, 0, -0.0f))};
}
template <Fusion f> Float8<f> lowQuads(Float8<f> a, Float8<f> b) {
    return {_mm256_insertf128_ps(a.v, _mm256_castps256_ps128(b.v), 1)};
}
template <Fusion f> Float8<f> highQuads(Float8<f> a, Float8<f> b) { return {_mm256_permute2f128_ps(a.v, b.v, 0x31)}; }
#endif
// clang-format on

/// One pair in the first two of four lanes.
template <class V>
V loadPair(const float* src) {
    return {_mm_castsi128_ps(_mm_loadu_si64(src))};
}

template <class V>
void storePair(V a, float* dst) {
    _mm_storeu_si64(dst, _mm_castps_si128(a.v));
}

/// A vector whose quads lie `stride` floats apart.
template <class V>
V loadQuads(const float* src, [[maybe_unused]] ptrdiff_t stride) {
#ifdef __AVX__
    if constexpr (V::kLanes == 8)
        return {_mm256_loadu2_m128(src + stride, src)};
#endif
    return V::load(src);
}

template <class V>
void storeQuads(V a, float* dst, [[maybe_unused]] ptrdiff_t stride) {
    if constexpr (V::kLanes == 4)
        a.store(dst);
#ifdef __AVX__
    else
        _mm256_storeu2_m128(dst + stride, dst, a.v);
#endif
}

/// Stores each quad of `a` with the same quad of `b` behind it, `stride` floats from one such run to the next.
template <class V>
void storeQuadsSideBySide(V a, V b, float* dst, [[maybe_unused]] ptrdiff_t stride) {
    if constexpr (V::kLanes == 4) {
        a.store(dst);
        b.store(dst + 4);
    } else {
        lowQuads(a, b).store(dst);
        highQuads(a, b).store(dst + stride);
    }
}

/// Transposes two rows of two pairs, in each quad.
template <class V>
void transposePairs(V& a, V& b) {
    const V firsts = pick<0, 1, 0, 1>(a, b);
    b = pick<2, 3, 2, 3>(a, b);
    a = firsts;
}

/// Transposes four rows of four floats, in each quad.
template <class V>
void transposeFloats(V& a, V& b, V& c, V& d) {
    const V low = pick<0, 1, 0, 1>(a, b), nextLow = pick<0, 1, 0, 1>(c, d);
    const V high = pick<2, 3, 2, 3>(a, b), nextHigh = pick<2, 3, 2, 3>(c, d);
    a = pick<0, 2, 0, 2>(low, nextLow);
    b = pick<1, 3, 1, 3>(low, nextLow);
    c = pick<0, 2, 0, 2>(high, nextHigh);
    d = pick<1, 3, 1, 3>(high, nextHigh);
}

/// Transposes a square of pairs across whole vectors: two rows of four lanes, or four of eight.
template <class V>
void transposeSquareOfPairs(V* rows) {
    transposePairs(rows[0], rows[1]);
    if constexpr (V::kLanes == 8) {
        transposePairs(rows[2], rows[3]);
        const V a = rows[0], b = rows[1];
        rows[0] = lowQuads(a, rows[2]);
        rows[1] = lowQuads(b, rows[3]);
        rows[2] = highQuads(a, rows[2]);
        rows[3] = highQuads(b, rows[3]);
    }
}

} // namespace
} // namespace dsp
