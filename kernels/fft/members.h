// The pieces of the transforms that stand on their own. They check nothing. Complex arrays pass as floats, `n` counts
// elements, and the tables are those of tables.h for the same size and level.
#pragma once

#include "kernels/fft/record.h"

namespace dsp::fft {

/// Complex values in pairs, or in groups of a vector's real parts followed by their imaginary parts.
enum class Layout : int32_t { grouped = 0, interleaved = 1 };

// Small kernels, by order. Real ones work on a PackedSpectrum.

using SmallKernel = void(const float* src, float* dst);
using ScaledSmallKernel = void(const float* src, float* dst, float factor);

// Kernels of one kind and direction, indexed by order, the base-2 logarithm of the length: slot 0
// is for 1 point, slot 5 for 32 and slot 6 for 64. An order must be checked against the last one
// the family serves before it is used as an index.
struct KernelFamily {
    SmallKernel* plain[7];
    // Indexed like `plain`. The factor comes with each call and is not bound to the kernel, so one
    // entry serves any scaling.
    ScaledSmallKernel* scaled[7];
};

// All small kernels of one level in one direction. Levels 5 and 6 have a lastKernelOrder of 6,
// which fits only the complex family; the real one ends at order 5 there too.
struct KernelBlock {
    KernelFamily real;    ///< up to order 5
    KernelFamily complex; ///< up to order 5, with eight lanes up to 6
};

// Each level's kernels; a level's block holds those of an earlier level where it would compute the same.
SmallKernel dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealFwd2_L0, dspFftKernelRealFwd3_L0,
    dspFftKernelRealFwd4_L0, dspFftKernelRealFwd5_L0, dspFftKernelRealInv2_L0, dspFftKernelRealInv3_L0,
    dspFftKernelRealInv4_L0, dspFftKernelRealInv5_L0, dspFftKernelComplex0_L0, dspFftKernelComplex1_L0,
    dspFftKernelComplexFwd2_L0, dspFftKernelComplexFwd3_L0, dspFftKernelComplexFwd4_L0, dspFftKernelComplexFwd5_L0,
    dspFftKernelComplexInv2_L0, dspFftKernelComplexInv3_L0, dspFftKernelComplexInv4_L0, dspFftKernelComplexInv5_L0;
// ScaledSmallKernel is a function type, so these are declarations of functions, not of pointers.
// Orders 0 and 1 have no separate forward and inverse names because the direction makes no
// difference there: 2 points a and b give a + b and a - b either way.
ScaledSmallKernel dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealFwd2Scaled_L0,
    dspFftKernelRealFwd3Scaled_L0, dspFftKernelRealFwd4Scaled_L0, dspFftKernelRealFwd5Scaled_L0,
    dspFftKernelRealInv2Scaled_L0, dspFftKernelRealInv3Scaled_L0, dspFftKernelRealInv4Scaled_L0,
    dspFftKernelRealInv5Scaled_L0, dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0,
    dspFftKernelComplexFwd2Scaled_L0, dspFftKernelComplexFwd3Scaled_L0, dspFftKernelComplexFwd4Scaled_L0,
    dspFftKernelComplexFwd5Scaled_L0, dspFftKernelComplexInv2Scaled_L0, dspFftKernelComplexInv3Scaled_L0,
    dspFftKernelComplexInv4Scaled_L0, dspFftKernelComplexInv5Scaled_L0;
// Level 2 names only the kernels it has of its own: real forward at 8 and 32 points, complex at 16
// and 32 in both directions. It has no real inverse, so those slots need kernels of level 0.
SmallKernel dspFftKernelRealFwd3_L2, dspFftKernelRealFwd5_L2, dspFftKernelComplexFwd4_L2, dspFftKernelComplexFwd5_L2,
    dspFftKernelComplexInv4_L2, dspFftKernelComplexInv5_L2;
// The same orders and directions as the plain kernels of level 2.
ScaledSmallKernel dspFftKernelRealFwd3Scaled_L2, dspFftKernelRealFwd5Scaled_L2, dspFftKernelComplexFwd4Scaled_L2,
    dspFftKernelComplexFwd5Scaled_L2, dspFftKernelComplexInv4Scaled_L2, dspFftKernelComplexInv5Scaled_L2;
// Complex kernels of 4 and 8 points are declared for the forward direction only, so the two
// directions of this level do not draw on the same set of levels.
SmallKernel dspFftKernelReal1_L3, dspFftKernelRealFwd3_L3, dspFftKernelRealFwd4_L3, dspFftKernelRealFwd5_L3,
    dspFftKernelRealInv2_L3, dspFftKernelRealInv3_L3, dspFftKernelRealInv4_L3, dspFftKernelRealInv5_L3,
    dspFftKernelComplex1_L3, dspFftKernelComplexFwd2_L3, dspFftKernelComplexFwd3_L3, dspFftKernelComplexFwd4_L3,
    dspFftKernelComplexFwd5_L3, dspFftKernelComplexInv4_L3, dspFftKernelComplexInv5_L3;
// Two more than the plain list: the real forward kernel of 4 points and the complex one of 1 point
// have a level 3 form only when scaled.
ScaledSmallKernel dspFftKernelReal1Scaled_L3, dspFftKernelRealFwd2Scaled_L3, dspFftKernelRealFwd3Scaled_L3,
    dspFftKernelRealFwd4Scaled_L3, dspFftKernelRealFwd5Scaled_L3, dspFftKernelRealInv2Scaled_L3,
    dspFftKernelRealInv3Scaled_L3, dspFftKernelRealInv4Scaled_L3, dspFftKernelRealInv5Scaled_L3,
    dspFftKernelComplex0Scaled_L3, dspFftKernelComplex1Scaled_L3, dspFftKernelComplexFwd2Scaled_L3,
    dspFftKernelComplexFwd3Scaled_L3, dspFftKernelComplexFwd4Scaled_L3, dspFftKernelComplexFwd5Scaled_L3,
    dspFftKernelComplexInv4Scaled_L3, dspFftKernelComplexInv5Scaled_L3;
// The single kernel that level 4 has of its own. It is an inverse one, which is why level 4 needs
// its own inverse block but can share the forward block of level 2.
ScaledSmallKernel dspFftKernelRealInv5Scaled_L4;
// The first level with complex kernels of order 6. Order 0 is absent here but present in the
// scaled list, since an unscaled transform of 1 point is a mere copy and a scaled one has a
// multiplication to do.
SmallKernel dspFftKernelReal1_L5, dspFftKernelRealFwd2_L5, dspFftKernelRealFwd3_L5, dspFftKernelRealFwd4_L5,
    dspFftKernelRealFwd5_L5, dspFftKernelRealInv2_L5, dspFftKernelRealInv3_L5, dspFftKernelRealInv4_L5,
    dspFftKernelRealInv5_L5, dspFftKernelComplex1_L5, dspFftKernelComplexFwd2_L5, dspFftKernelComplexFwd3_L5,
    dspFftKernelComplexFwd4_L5, dspFftKernelComplexFwd5_L5, dspFftKernelComplexFwd6_L5, dspFftKernelComplexInv2_L5,
    dspFftKernelComplexInv3_L5, dspFftKernelComplexInv4_L5, dspFftKernelComplexInv5_L5, dspFftKernelComplexInv6_L5;
ScaledSmallKernel dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealFwd2Scaled_L5,
    dspFftKernelRealFwd3Scaled_L5, dspFftKernelRealFwd4Scaled_L5, dspFftKernelRealFwd5Scaled_L5,
    dspFftKernelRealInv2Scaled_L5, dspFftKernelRealInv3Scaled_L5, dspFftKernelRealInv4Scaled_L5,
    dspFftKernelRealInv5Scaled_L5, dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5,
    dspFftKernelComplexFwd2Scaled_L5, dspFftKernelComplexFwd3Scaled_L5, dspFftKernelComplexFwd4Scaled_L5,
    dspFftKernelComplexFwd5Scaled_L5, dspFftKernelComplexFwd6Scaled_L5, dspFftKernelComplexInv2Scaled_L5,
    dspFftKernelComplexInv3Scaled_L5, dspFftKernelComplexInv4Scaled_L5, dspFftKernelComplexInv5Scaled_L5,
    dspFftKernelComplexInv6Scaled_L5;
// Most kernels here start at order 4, but the real inverse goes lower, to 4 points when plain and
// to 8 when scaled.
SmallKernel dspFftKernelRealFwd4_L6, dspFftKernelRealFwd5_L6, dspFftKernelRealInv2_L6, dspFftKernelRealInv3_L6,
    dspFftKernelRealInv4_L6, dspFftKernelRealInv5_L6, dspFftKernelComplexFwd4_L6, dspFftKernelComplexFwd5_L6,
    dspFftKernelComplexFwd6_L6, dspFftKernelComplexInv4_L6, dspFftKernelComplexInv5_L6, dspFftKernelComplexInv6_L6;
ScaledSmallKernel dspFftKernelRealFwd4Scaled_L6, dspFftKernelRealFwd5Scaled_L6, dspFftKernelRealInv3Scaled_L6,
    dspFftKernelRealInv4Scaled_L6, dspFftKernelRealInv5Scaled_L6, dspFftKernelComplexFwd4Scaled_L6,
    dspFftKernelComplexFwd5Scaled_L6, dspFftKernelComplexFwd6Scaled_L6, dspFftKernelComplexInv4Scaled_L6,
    dspFftKernelComplexInv5Scaled_L6, dspFftKernelComplexInv6Scaled_L6;

// `extern` is needed because a const object at namespace scope has internal linkage by default,
// and each file would otherwise look for its own definition.
extern const KernelBlock dspFftKernelsForward_L0, dspFftKernelsForward_L2, dspFftKernelsForward_L3,
    dspFftKernelsForward_L5, dspFftKernelsForward_L6;
// Level::kKernelBlock is a level's position in the table below, not its number: level 4 has 3 and
// level 6 has 5.
extern const KernelBlock dspFftKernelsInverse_L0, dspFftKernelsInverse_L2, dspFftKernelsInverse_L3,
    dspFftKernelsInverse_L4, dspFftKernelsInverse_L5, dspFftKernelsInverse_L6;
// Another name for the same object, so both names have one address and a change to the level 2
// block reaches level 4.
inline constexpr auto& dspFftKernelsForward_L4 = dspFftKernelsForward_L2;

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

// Each declarator repeats `*const`, since the pointer and its constness belong to the single name
// and not to the whole list.
extern Core *const dspFftCoreForward_L0, *const dspFftCoreForward_L2, *const dspFftCoreForward_L5,
                                                                          *const dspFftCoreForward_L6;
// As no core scales, a forward and an inverse transform in turn give n times the input: at 64
// points a 1 comes back as 64.
extern Core *const dspFftCoreInverse_L0, *const dspFftCoreInverse_L2, *const dspFftCoreInverse_L5,
                                                                          *const dspFftCoreInverse_L6;
// The caller has to bring the data into bit-reversed order first, as there is no table parameter
// to do it with. At 8 points, element 3 (binary 011) belongs at 6 (110).
extern InPlaceCore *const dspFftCoreForwardInPlace_L0,
    *const dspFftCoreForwardInPlace_L2, *const dspFftCoreForwardInPlace_L5, *const dspFftCoreForwardInPlace_L6;
extern InPlaceCore *const dspFftCoreInverseInPlace_L0,
    *const dspFftCoreInverseInPlace_L2, *const dspFftCoreInverseInPlace_L5, *const dspFftCoreInverseInPlace_L6;
// Real and imaginary parts come in separate arrays, so unlike InPlaceCore the split forms need no
// Layout argument.
extern SplitCore *const dspFftCoreForwardSplit_L0, *const dspFftCoreForwardSplit_L2;
extern SplitCore *const dspFftCoreInverseSplit_L0, *const dspFftCoreInverseSplit_L2;
extern SplitInPlaceCore *const dspFftCoreForwardSplitInPlace_L0, *const dspFftCoreForwardSplitInPlace_L2;
extern SplitInPlaceCore *const dspFftCoreInverseSplitInPlace_L0, *const dspFftCoreInverseSplitInPlace_L2;

// A last radix-4 stage over `count` positions of four grouped quarters that stand in natural order.

using LastPass = void(const float* src, float* dst, int32_t quarter, int32_t count, const float* twiddles);
using SplitLastPass = void(const float* src, float* re, float* im, int32_t quarter, int32_t count,
                           const float* twiddles);

// One position combines one element from each quarter into four outputs a quarter apart: with a
// quarter of 16, position 3 yields elements 3, 19, 35 and 51. A `count` below `quarter` covers
// only part of the stage.
extern LastPass *const dspFftCoreForwardExtraPassA_L2, *const dspFftCoreInverseExtraPassA_L2;
// Reads the same grouped quarters but writes the real and imaginary parts to separate arrays.
extern SplitLastPass *const dspFftCoreForwardExtraPassB_L2, *const dspFftCoreInverseExtraPassB_L2;

// Copies between separate arrays of real and imaginary parts and a grouped tile.

using SplitGather = void(const float* re, const float* im, float* tile, int32_t stride, int32_t rows, int32_t columns);
using SplitScatter = void(float* re, float* im, const float* tile, int32_t stride, int32_t rows, int32_t columns);

// The const qualifiers show the flow: gather reads `re` and `im` and fills the tile, scatter reads
// the tile and writes both arrays.
extern SplitGather* const dspFftTileCopyA_L0;
extern SplitScatter* const dspFftTileCopyB_L0;

// Bit reversal, for all levels. Elements are 8 bytes unless the name says otherwise.

using Permutation = void(const void* src, void* dst, int32_t n, const int32_t* table);
using InPlacePermutation = void(void* data, int32_t n, const int32_t* table);

// By the bit-reversal table, from 8 elements.
extern Permutation *const dspFftBitReverse_L0, *const dspFftBitReverseF32_L0, *const dspFftBitReverseC64_L0;
// Reversing bits twice restores the index, so the permutation consists of swaps and can run in
// place. At 8 points 1 and 4 change places, as do 3 and 6, while 0, 2, 5 and 7 stay.
extern InPlacePermutation *const dspFftBitReverseInPlace_L0, *const dspFftBitReverseInPlaceF32_L0,
                                                                 *const dspFftBitReverseInPlaceC64_L0;
// A permutation moves bytes without interpreting them, so an 8-byte double can share the code for
// other 8-byte elements. The reference binds to the pointer variable, whose address is a constant
// even where its value is not visible.
inline constexpr auto& dspFftBitReverseF64_L0 = dspFftBitReverse_L0;
inline constexpr auto& dspFftBitReverseInPlaceF64_L0 = dspFftBitReverseInPlace_L0;

// By the swap-pair list.
extern Permutation *const dspFftBitReverseCopyPairsW4_L0, *const dspFftBitReverseCopyPairsW8_L0;
// These take the swap-pair list in a parameter of the same type as the bit-reversal table above,
// so the compiler cannot catch one passed for the other.
extern InPlacePermutation *const dspFftBitReverseTile_L0, *const dspFftBitReverseSwapPairsW4_L0,
                                                              *const dspFftBitReverseSwapPairsW16_L0;
inline constexpr auto& dspFftBitReverseSwapPairsW4Twin_L0 = dspFftBitReverseSwapPairsW4_L0;
// This name and the next both stand for dspFftBitReverseTile_L0, so a change to that pointer
// changes all three.
inline constexpr auto& dspFftBitReverseSwapPairsW8_L0 = dspFftBitReverseTile_L0;
inline constexpr auto& dspFftBitReverseSwapPairs_L0 = dspFftBitReverseTile_L0;

} // namespace dsp::fft
