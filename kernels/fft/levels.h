// How the levels differ in the FFT: each level's plan of paths and table layouts, its vectors (four or eight lanes,
// fused multiply-add at level 6 alone), and the cores and scaling that it runs.
//
// The blocks of small kernels are filled slot by slot in small_level<N>.cpp. Levels 2 and 3 compile the baseline's
// arithmetic anew and keep the baseline's kernels where not even the instructions would change; level 4 holds those of
// levels 0 and 2 but for a scaled real inverse of 32 points; level 5 adds eight-lane complex kernels up to 64 points;
// level 6 fuses from 16 points up and holds level 5's kernels below.
#pragma once

#include "kernels/fft/aliases.h"
#include "kernels/fft/plan.h"
#include "kernels/simd/vectors.h"
#include "kernels/vector/bodies.h"

namespace dsp::fft {
namespace {

template <class Body>
struct Twins {
    Body* const& forward;
    Body* const& inverse;

    Body* operator[](Direction direction) const { return direction == Direction::forward ? forward : inverse; }
};

struct Level0 : Sse {
    using Unfused = Vector;
    static constexpr Plan kPlan{.lanes = 4,
                                .lastKernelOrder = 5,
                                .lastPermutingOrder = 14,
                                .lastCoreOrder = 15,
                                .radix2Last = false,
                                .firstTiledOrder = 17,
                                .tileBits = 6,
                                .recombineLayout = RecombineLayout::grouped,
                                .firstTwoLevelRecombineOrder = 18,
                                .cuts = {{4, 9}, {4, 10}, {4, 10}, {6, 13}, {6, 13}, {6, 13}, {8, 14}, {8, 14}}};
    /// The root of a half in the core's 8-point transforms: here the float above the nearest one.
    static constexpr float kCoreRootHalf = 0.70710683f;
    static constexpr int32_t kKernelBlock = 0;
    static constexpr Twins<Core> core{dspFftCoreForward_L0, dspFftCoreInverse_L0};
    static constexpr Twins<InPlaceCore> coreInPlace{dspFftCoreForwardInPlace_L0, dspFftCoreInverseInPlace_L0};
    static constexpr auto& scale = dspMulConstInPlace_L0;
};

struct Level2 : Level0 {
    static constexpr Plan kPlan{.lanes = 4,
                                .lastKernelOrder = 5,
                                .lastPermutingOrder = 17,
                                .lastCoreOrder = 17,
                                .radix2Last = true,
                                .firstTiledOrder = 19,
                                .tileBits = 6,
                                .recombineLayout = RecombineLayout::interleaved,
                                .firstTwoLevelRecombineOrder = 18,
                                .cuts = {{}, {}, {4, 10}, {4, 10}, {6, 12}, {8, 14}, {8, 14}, {8, 14}}};
    static constexpr int32_t kKernelBlock = 1;
    static constexpr Twins<Core> core{dspFftCoreForward_L2, dspFftCoreInverse_L2};
    static constexpr Twins<InPlaceCore> coreInPlace{dspFftCoreForwardInPlace_L2, dspFftCoreInverseInPlace_L2};
    static constexpr auto& scale = dspMulConstInPlace_L2;
};

struct Level3 : Level2 {
    static constexpr Plan kPlan{.lanes = 4,
                                .lastKernelOrder = 5,
                                .lastPermutingOrder = 14,
                                .lastCoreOrder = 15,
                                .radix2Last = true,
                                .firstTiledOrder = 17,
                                .tileBits = 5,
                                .recombineLayout = RecombineLayout::grouped,
                                .firstTwoLevelRecombineOrder = 17,
                                .cuts = {{4, 10}, {4, 10}, {4, 10}, {4, 10}, {6, 14}, {6, 14}, {8, 14}, {8, 14}}};
    static constexpr int32_t kKernelBlock = 2;
    static constexpr Twins<Core> core{dspFftCoreForward_L3, dspFftCoreInverse_L3};
    static constexpr Twins<InPlaceCore> coreInPlace{dspFftCoreForwardInPlace_L3, dspFftCoreInverseInPlace_L3};
    static constexpr auto& scale = dspMulConstInPlace_L3;
};

struct Level4 : Level2 {
    static constexpr Plan kPlan{.lanes = 4,
                                .lastKernelOrder = 5,
                                .lastPermutingOrder = 17,
                                .lastCoreOrder = 17,
                                .radix2Last = true,
                                .firstTiledOrder = 19,
                                .tileBits = 6,
                                .recombineLayout = RecombineLayout::interleaved,
                                .firstTwoLevelRecombineOrder = 19,
                                .cuts = {{}, {}, {4, 10}, {4, 10}, {4, 10}, {8, 14}, {8, 14}, {8, 14}}};
    static constexpr int32_t kKernelBlock = 3;
    static constexpr Twins<Core> core{dspFftCoreForward_L4, dspFftCoreInverse_L4};
    static constexpr Twins<InPlaceCore> coreInPlace{dspFftCoreForwardInPlace_L4, dspFftCoreInverseInPlace_L4};
    static constexpr auto& scale = dspMulConstInPlace_L4;
};

struct Level5 : Avx {
    using Unfused = Vector;
    static constexpr Plan kPlan{.lanes = 8,
                                .lastKernelOrder = 6,
                                .lastPermutingOrder = 18,
                                .lastCoreOrder = 18,
                                .radix2Last = false,
                                .firstTiledOrder = 19,
                                .tileBits = 6,
                                .recombineLayout = RecombineLayout::interleaved,
                                .firstTwoLevelRecombineOrder = 17,
                                .cuts = {{}, {}, {}, {4, 10}, {4, 10}, {4, 10}, {4, 10}, {8, 14}}};
    static constexpr float kCoreRootHalf = 0.70710677f;
    static constexpr int32_t kKernelBlock = 4;
    static constexpr Twins<Core> core{dspFftCoreForward_L5, dspFftCoreInverse_L5};
    static constexpr Twins<InPlaceCore> coreInPlace{dspFftCoreForwardInPlace_L5, dspFftCoreInverseInPlace_L5};
    static constexpr auto& scale = dspMulConstInPlace_L5;
};

/// Level 5 with fused multiply-add.
struct Level6 : Level5 {
    using Vector = AvxFma::Vector;
    static constexpr int32_t kKernelBlock = 5;
    static constexpr Twins<Core> core{dspFftCoreForward_L6, dspFftCoreInverse_L6};
    static constexpr Twins<InPlaceCore> coreInPlace{dspFftCoreForwardInPlace_L6, dspFftCoreInverseInPlace_L6};
    static constexpr auto& scale = dspMulConstInPlace_L6;
};

} // namespace
} // namespace dsp::fft
