// How the levels differ in the vector operations.
#pragma once

#include "kernels/memory/bodies.h"
#include "kernels/simd/vectors.h"

namespace dsp::vector {
namespace {

struct Level0 : Sse {
    /// A pass that touches more than this would evict the caller's data, so it goes past the caches. 0: never.
    static constexpr int32_t kCachedBytes = 512 * 1024;
    static constexpr auto& zero = dspZero_L0;
    static constexpr auto& copy = dspCopy_L0;

    /// Two of these make a block of interleaved magnitudes, whose roots are all estimated or all exact.
    using MagnitudeVector = Quad;
    static constexpr bool kMagnitudeHeadSingly = true;
    static constexpr bool kSecondOrderRoots = false;
    static constexpr bool kExactSplitMagnitudes = false;
    /// The triangular window multiplies its step out instead of adding it up, and clears both ends.
    static constexpr bool kScaledRamp = false;
};

struct Level2 : Level0 {
    static constexpr int32_t kCachedBytes = 1024 * 1024;
    static constexpr auto& zero = dspZero_L2;
    static constexpr auto& copy = dspCopy_L2;
};

struct Level3 : Level2 {};

struct Level4 : Level2 {
    static constexpr auto& zero = dspZero_L4;
    static constexpr auto& copy = dspCopy_L4;
};

struct Level5 : Avx {
    static constexpr int32_t kCachedBytes = 0;
    static constexpr auto& zero = dspZero_L5;
    static constexpr auto& copy = dspCopy_L5;

    using MagnitudeVector = Quad;
    static constexpr bool kMagnitudeHeadSingly = true;
    static constexpr bool kSecondOrderRoots = false;
    static constexpr bool kExactSplitMagnitudes = true;
    static constexpr bool kScaledRamp = true;
};

struct Level6 : AvxFma {
    static constexpr int32_t kCachedBytes = 0;
    static constexpr auto& zero = dspZero_L6;
    static constexpr auto& copy = dspCopy_L6;

    using MagnitudeVector = Vector;
    static constexpr bool kMagnitudeHeadSingly = false;
    static constexpr bool kSecondOrderRoots = true;
    static constexpr bool kExactSplitMagnitudes = true;
    static constexpr bool kScaledRamp = true;
};

/// Whether `a` is aligned to whole vectors wherever `b` is.
template <class V>
bool keepsInStep(const void* a, const void* b) {
    return (reinterpret_cast<uintptr_t>(a) - reinterpret_cast<uintptr_t>(b)) % sizeof(V) == 0;
}

template <class Level>
bool exceedsCaches(ptrdiff_t floatsPerArray, int32_t arrayCount) {
    return Level::kCachedBytes > 0 && floatsPerArray > Level::kCachedBytes / (arrayCount * int32_t{sizeof(float)});
}

} // namespace
} // namespace dsp::vector
