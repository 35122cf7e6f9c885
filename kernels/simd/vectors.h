// The vector types that the algorithms are written over: four lanes (SSE) or eight (AVX), fused or not.
//
// They live in an unnamed namespace. Whatever is instantiated over them is then private to its source file, so the
// linker can never hand baseline code a copy that was compiled for a later processor.
#pragma once

#include <cstdint>

#ifdef __AVX__
#include <immintrin.h>
#else
#include <emmintrin.h>
#endif

namespace dsp {
namespace {

enum class Fusion { separate, fused };

template <Fusion fusion>
struct Float4 {
    static constexpr int32_t kLanes = 4;
    __m128 v;

    static Float4 zero() { return {_mm_setzero_ps()}; }
    static Float4 broadcast(float value) { return {_mm_set1_ps(value)}; }
    static Float4 load(const float* src) { return {_mm_loadu_ps(src)}; }
    static Float4 loadAligned(const float* src) { return {_mm_load_ps(src)}; }
    void store(float* dst) const { _mm_storeu_ps(dst, v); }
    void storeAligned(float* dst) const { _mm_store_ps(dst, v); }
    /// An aligned store that goes past the caches.
    void stream(float* dst) const { _mm_stream_ps(dst, v); }

    friend Float4 operator+(Float4 a, Float4 b) { return {_mm_add_ps(a.v, b.v)}; }
    friend Float4 operator-(Float4 a, Float4 b) { return {_mm_sub_ps(a.v, b.v)}; }
    friend Float4 operator*(Float4 a, Float4 b) { return {_mm_mul_ps(a.v, b.v)}; }

    /// a * b + c
    friend Float4 mulAdd(Float4 a, Float4 b, Float4 c) {
#ifdef __FMA__
        if constexpr (fusion == Fusion::fused)
            return {_mm_fmadd_ps(a.v, b.v, c.v)};
#endif
        return a * b + c;
    }

    /// a * b - c
    friend Float4 mulSub(Float4 a, Float4 b, Float4 c) {
#ifdef __FMA__
        if constexpr (fusion == Fusion::fused)
            return {_mm_fmsub_ps(a.v, b.v, c.v)};
#endif
        return a * b - c;
    }

    /// c - a * b
    friend Float4 negMulAdd(Float4 a, Float4 b, Float4 c) {
#ifdef __FMA__
        if constexpr (fusion == Fusion::fused)
            return {_mm_fnmadd_ps(a.v, b.v, c.v)};
#endif
        return c - a * b;
    }
};

template <Fusion fusion>
struct Float8;

#ifdef __AVX__
template <Fusion fusion>
struct Float8 {
    static constexpr int32_t kLanes = 8;
    __m256 v;

    static Float8 zero() { return {_mm256_setzero_ps()}; }
    static Float8 broadcast(float value) { return {_mm256_set1_ps(value)}; }
    static Float8 load(const float* src) { return {_mm256_loadu_ps(src)}; }
    static Float8 loadAligned(const float* src) { return {_mm256_load_ps(src)}; }
    void store(float* dst) const { _mm256_storeu_ps(dst, v); }
    void storeAligned(float* dst) const { _mm256_store_ps(dst, v); }
    void stream(float* dst) const { _mm256_stream_ps(dst, v); }

    friend Float8 operator+(Float8 a, Float8 b) { return {_mm256_add_ps(a.v, b.v)}; }
    friend Float8 operator-(Float8 a, Float8 b) { return {_mm256_sub_ps(a.v, b.v)}; }
    friend Float8 operator*(Float8 a, Float8 b) { return {_mm256_mul_ps(a.v, b.v)}; }

    friend Float8 mulAdd(Float8 a, Float8 b, Float8 c) {
#ifdef __FMA__
        if constexpr (fusion == Fusion::fused)
            return {_mm256_fmadd_ps(a.v, b.v, c.v)};
#endif
        return a * b + c;
    }

    friend Float8 mulSub(Float8 a, Float8 b, Float8 c) {
#ifdef __FMA__
        if constexpr (fusion == Fusion::fused)
            return {_mm256_fmsub_ps(a.v, b.v, c.v)};
#endif
        return a * b - c;
    }

    friend Float8 negMulAdd(Float8 a, Float8 b, Float8 c) {
#ifdef __FMA__
        if constexpr (fusion == Fusion::fused)
            return {_mm256_fnmadd_ps(a.v, b.v, c.v)};
#endif
        return c - a * b;
    }
};
#endif

// What a level computes with. A family's traits derive from these: `Vector` is the widest type, `Quad` has four lanes.

struct Sse {
    using Vector = Float4<Fusion::separate>;
    using Quad = Vector;
};

struct Avx {
    using Vector = Float8<Fusion::separate>;
    using Quad = Float4<Fusion::separate>;
};

struct AvxFma {
    using Vector = Float8<Fusion::fused>;
    using Quad = Float4<Fusion::fused>;
};

} // namespace
} // namespace dsp
