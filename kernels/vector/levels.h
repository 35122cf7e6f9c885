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
};

struct Level2 : Sse {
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
};

struct Level6 : AvxFma {
    static constexpr int32_t kCachedBytes = 0;
    static constexpr auto& zero = dspZero_L6;
    static constexpr auto& copy = dspCopy_L6;
};

} // namespace
} // namespace dsp::vector
