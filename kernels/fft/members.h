// The pieces of the transforms that stand on their own. They check nothing. Complex arrays pass as floats, `n` counts
// elements, and the tables are those of tables.h for the same size and level.
#pragma once

#include "kernels/fft/record.h"

namespace dsp::fft {

/// Complex values in pairs, or in groups of a vector's real parts followed by their imaginary parts.
enum class Layout : int32_t { grouped = 0, interleaved = 1 };

// Small kernels, by order. Real ones work on a PackedSpectrum.

struct KernelFamily {
    void (*plain[7])(const float* src, float* dst);
    void (*scaled[7])(const float* src, float* dst, float factor);
};

struct KernelBlock {
    KernelFamily real;    ///< up to order 5
    KernelFamily complex; ///< up to order 5, with eight lanes up to 6
};

extern const KernelBlock dspFftKernelsForward_L0, dspFftKernelsForward_L5, dspFftKernelsForward_L6;
extern const KernelBlock dspFftKernelsInverse_L0, dspFftKernelsInverse_L5, dspFftKernelsInverse_L6;

/// By direction, then for the levels 0, 2, 3, 4, 5 and 6.
extern const KernelBlock* const dspFftKernelTable[2][6];

// Unscaled complex transforms, from 64 points (at level 2 from 8, in place from 16). `work` holds n aligned values.

using Core = void(const float* src, float* dst, int32_t n, const float* twiddles, const int32_t* bitReverseTable,
                  float* work);
/// Takes its input in bit-reversed order.
using InPlaceCore = void(float* data, int32_t n, const float* twiddles, float* work, Layout layout);
using SplitCore = void(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                       const float* twiddles, const int32_t* bitReverseTable, float* work);
using SplitInPlaceCore = void(float* re, float* im, int32_t n, const float* twiddles, float* work);

extern Core *const dspFftCoreForward_L0, *const dspFftCoreForward_L2, *const dspFftCoreForward_L5,
                                                                          *const dspFftCoreForward_L6;
extern Core *const dspFftCoreInverse_L0, *const dspFftCoreInverse_L2, *const dspFftCoreInverse_L5,
                                                                          *const dspFftCoreInverse_L6;
extern InPlaceCore *const dspFftCoreForwardInPlace_L0,
    *const dspFftCoreForwardInPlace_L2, *const dspFftCoreForwardInPlace_L5, *const dspFftCoreForwardInPlace_L6;
extern InPlaceCore *const dspFftCoreInverseInPlace_L0,
    *const dspFftCoreInverseInPlace_L2, *const dspFftCoreInverseInPlace_L5, *const dspFftCoreInverseInPlace_L6;
extern SplitCore *const dspFftCoreForwardSplit_L0, *const dspFftCoreForwardSplit_L2;
extern SplitCore *const dspFftCoreInverseSplit_L0, *const dspFftCoreInverseSplit_L2;
extern SplitInPlaceCore *const dspFftCoreForwardSplitInPlace_L0, *const dspFftCoreForwardSplitInPlace_L2;
extern SplitInPlaceCore *const dspFftCoreInverseSplitInPlace_L0, *const dspFftCoreInverseSplitInPlace_L2;

// A last radix-4 stage over `count` positions of four grouped quarters that stand in natural order.

using LastPass = void(const float* src, float* dst, int32_t quarter, int32_t count, const float* twiddles);
using SplitLastPass = void(const float* src, float* re, float* im, int32_t quarter, int32_t count,
                           const float* twiddles);

extern LastPass *const dspFftCoreForwardExtraPassA_L2, *const dspFftCoreInverseExtraPassA_L2;
extern SplitLastPass *const dspFftCoreForwardExtraPassB_L2, *const dspFftCoreInverseExtraPassB_L2;

// Copies between separate arrays of real and imaginary parts and a grouped tile.

using SplitGather = void(const float* re, const float* im, float* tile, int32_t stride, int32_t rows, int32_t columns);
using SplitScatter = void(float* re, float* im, const float* tile, int32_t stride, int32_t rows, int32_t columns);

extern SplitGather* const dspFftTileCopyA_L0;
extern SplitScatter* const dspFftTileCopyB_L0;

// Bit reversal, for all levels. Elements are 8 bytes unless the name says otherwise.

using Permutation = void(const void* src, void* dst, int32_t n, const int32_t* table);
using InPlacePermutation = void(void* data, int32_t n, const int32_t* table);

// By the bit-reversal table, from 8 elements.
extern Permutation *const dspFftBitReverse_L0, *const dspFftBitReverseF32_L0, *const dspFftBitReverseC64_L0;
extern InPlacePermutation *const dspFftBitReverseInPlace_L0, *const dspFftBitReverseInPlaceF32_L0,
                                                                 *const dspFftBitReverseInPlaceC64_L0;
inline constexpr auto& dspFftBitReverseF64_L0 = dspFftBitReverse_L0;
inline constexpr auto& dspFftBitReverseInPlaceF64_L0 = dspFftBitReverseInPlace_L0;

// By the swap-pair list.
extern Permutation *const dspFftBitReverseCopyPairsW4_L0, *const dspFftBitReverseCopyPairsW8_L0;
extern InPlacePermutation *const dspFftBitReverseTile_L0, *const dspFftBitReverseSwapPairsW4_L0,
                                                              *const dspFftBitReverseSwapPairsW16_L0;
inline constexpr auto& dspFftBitReverseSwapPairsW4Twin_L0 = dspFftBitReverseSwapPairsW4_L0;
inline constexpr auto& dspFftBitReverseSwapPairsW8_L0 = dspFftBitReverseTile_L0;
inline constexpr auto& dspFftBitReverseSwapPairs_L0 = dspFftBitReverseTile_L0;

} // namespace dsp::fft
