// The names of the members that a level takes over from an earlier one.
#pragma once

#include "kernels/fft/members.h"

namespace dsp::fft {

// Each line binds a constexpr reference for a higher level to the function of an earlier one, so
// both names mean one address and no forwarding call is made. The core passes start from the L2
// bodies, the tile copies and bit reversals from L0. Each reference names that root body itself
// and not another alias, so one level can change without moving the next. A name bound here cannot
// also be declared as a function in this namespace: a level that gains its own body must lose its
// entry here.
inline constexpr auto &dspFftCoreForward_L3 = dspFftCoreForward_L2, &dspFftCoreForward_L4 = dspFftCoreForward_L2;
inline constexpr auto &dspFftCoreInverse_L3 = dspFftCoreInverse_L2, &dspFftCoreInverse_L4 = dspFftCoreInverse_L2;
inline constexpr auto &dspFftCoreForwardInPlace_L3 = dspFftCoreForwardInPlace_L2,
                      &dspFftCoreForwardInPlace_L4 = dspFftCoreForwardInPlace_L2;
inline constexpr auto &dspFftCoreInverseInPlace_L3 = dspFftCoreInverseInPlace_L2,
                      &dspFftCoreInverseInPlace_L4 = dspFftCoreInverseInPlace_L2;
// From here to the extra passes only L3 is bound, while the four names above also cover L4.
inline constexpr auto& dspFftCoreForwardSplit_L3 = dspFftCoreForwardSplit_L2;
inline constexpr auto& dspFftCoreInverseSplit_L3 = dspFftCoreInverseSplit_L2;
inline constexpr auto& dspFftCoreForwardSplitInPlace_L3 = dspFftCoreForwardSplitInPlace_L2;
inline constexpr auto& dspFftCoreInverseSplitInPlace_L3 = dspFftCoreInverseSplitInPlace_L2;
inline constexpr auto& dspFftCoreForwardExtraPassA_L3 = dspFftCoreForwardExtraPassA_L2;
inline constexpr auto& dspFftCoreInverseExtraPassA_L3 = dspFftCoreInverseExtraPassA_L2;
inline constexpr auto& dspFftCoreForwardExtraPassB_L3 = dspFftCoreForwardExtraPassB_L2;
inline constexpr auto& dspFftCoreInverseExtraPassB_L3 = dspFftCoreInverseExtraPassB_L2;

// The root is now L0 and not L2: SSE2 code runs unchanged at the later levels.
inline constexpr auto &dspFftTileCopyA_L2 = dspFftTileCopyA_L0, &dspFftTileCopyA_L3 = dspFftTileCopyA_L0;
inline constexpr auto &dspFftTileCopyB_L2 = dspFftTileCopyB_L0, &dspFftTileCopyB_L3 = dspFftTileCopyB_L0;

// Bound up to L6. blocked.h calls the L0 function by name whatever the level, so these names and
// that call reach the same code, and the table must keep one format for all of them.
inline constexpr auto &dspFftBitReverse_L2 = dspFftBitReverse_L0, &dspFftBitReverse_L3 = dspFftBitReverse_L0,
                      &dspFftBitReverse_L4 = dspFftBitReverse_L0, &dspFftBitReverse_L5 = dspFftBitReverse_L0,
                      &dspFftBitReverse_L6 = dspFftBitReverse_L0;
// blocked.h picks this form when source and destination are the same array, with the same table as
// the form above.
inline constexpr auto &dspFftBitReverseInPlace_L2 = dspFftBitReverseInPlace_L0,
                      &dspFftBitReverseInPlace_L3 = dspFftBitReverseInPlace_L0,
                      &dspFftBitReverseInPlace_L4 = dspFftBitReverseInPlace_L0,
                      &dspFftBitReverseInPlace_L5 = dspFftBitReverseInPlace_L0,
                      &dspFftBitReverseInPlace_L6 = dspFftBitReverseInPlace_L0;
// blocked.h passes one tile, the number of values in it and a list of swap pairs: with an edge of
// 8 the count is 8 * 8 = 64.
inline constexpr auto &dspFftBitReverseTile_L2 = dspFftBitReverseTile_L0,
                      &dspFftBitReverseTile_L3 = dspFftBitReverseTile_L0,
                      &dspFftBitReverseTile_L4 = dspFftBitReverseTile_L0,
                      &dspFftBitReverseTile_L5 = dspFftBitReverseTile_L0,
                      &dspFftBitReverseTile_L6 = dspFftBitReverseTile_L0;
// From here to the end the references stop at L3, so a change to one of these L0 bodies reaches L2
// and L3 as well.
inline constexpr auto &dspFftBitReverseF32_L2 = dspFftBitReverseF32_L0,
                      &dspFftBitReverseF32_L3 = dspFftBitReverseF32_L0;
inline constexpr auto &dspFftBitReverseInPlaceF32_L2 = dspFftBitReverseInPlaceF32_L0,
                      &dspFftBitReverseInPlaceF32_L3 = dspFftBitReverseInPlaceF32_L0;
inline constexpr auto &dspFftBitReverseF64_L2 = dspFftBitReverseF64_L0,
                      &dspFftBitReverseF64_L3 = dspFftBitReverseF64_L0;
inline constexpr auto &dspFftBitReverseInPlaceF64_L2 = dspFftBitReverseInPlaceF64_L0,
                      &dspFftBitReverseInPlaceF64_L3 = dspFftBitReverseInPlaceF64_L0;
inline constexpr auto &dspFftBitReverseC64_L2 = dspFftBitReverseC64_L0,
                      &dspFftBitReverseC64_L3 = dspFftBitReverseC64_L0;
inline constexpr auto &dspFftBitReverseInPlaceC64_L2 = dspFftBitReverseInPlaceC64_L0,
                      &dspFftBitReverseInPlaceC64_L3 = dspFftBitReverseInPlaceC64_L0;
// `auto&` takes the type from the L0 function, so a changed signature reaches the other two levels
// without an edit here.
inline constexpr auto &dspFftBitReverseSwapPairs_L2 = dspFftBitReverseSwapPairs_L0,
                      &dspFftBitReverseSwapPairs_L3 = dspFftBitReverseSwapPairs_L0;
inline constexpr auto &dspFftBitReverseSwapPairsW4_L2 = dspFftBitReverseSwapPairsW4_L0,
                      &dspFftBitReverseSwapPairsW4_L3 = dspFftBitReverseSwapPairsW4_L0;
inline constexpr auto &dspFftBitReverseSwapPairsW4Twin_L2 = dspFftBitReverseSwapPairsW4Twin_L0,
                      &dspFftBitReverseSwapPairsW4Twin_L3 = dspFftBitReverseSwapPairsW4Twin_L0;
inline constexpr auto &dspFftBitReverseSwapPairsW8_L2 = dspFftBitReverseSwapPairsW8_L0,
                      &dspFftBitReverseSwapPairsW8_L3 = dspFftBitReverseSwapPairsW8_L0;
inline constexpr auto &dspFftBitReverseSwapPairsW16_L2 = dspFftBitReverseSwapPairsW16_L0,
                      &dspFftBitReverseSwapPairsW16_L3 = dspFftBitReverseSwapPairsW16_L0;
inline constexpr auto &dspFftBitReverseCopyPairsW4_L2 = dspFftBitReverseCopyPairsW4_L0,
                      &dspFftBitReverseCopyPairsW4_L3 = dspFftBitReverseCopyPairsW4_L0;
inline constexpr auto &dspFftBitReverseCopyPairsW8_L2 = dspFftBitReverseCopyPairsW8_L0,
                      &dspFftBitReverseCopyPairsW8_L3 = dspFftBitReverseCopyPairsW8_L0;

} // namespace dsp::fft
