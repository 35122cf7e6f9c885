// The levels' bodies of the vector operations.
#pragma once

#include "kernels/dsp.h"

namespace dsp {

// `decltype` of an entry point is its function type, so each name declares a body with exactly the
// entry's parameters and result. A changed entry signature carries over to these declarations by
// itself.
decltype(dspAddConstInPlace) dspAddConstInPlace_L0, dspAddConstInPlace_L2, dspAddConstInPlace_L4, dspAddConstInPlace_L5,
    dspAddConstInPlace_L6;
// There is no level 4 body; the table in entries.cpp puts the level 0 one in its place.
decltype(dspMulInPlace) dspMulInPlace_L0, dspMulInPlace_L2, dspMulInPlace_L5, dspMulInPlace_L6;
decltype(dspMulConst) dspMulConst_L0, dspMulConst_L2, dspMulConst_L4, dspMulConst_L5, dspMulConst_L6;
// Level 3 has a body of its own here, which `dispatchTable` has no parameter for, so the entry
// point lists all seven slots.
decltype(dspMulConstInPlace) dspMulConstInPlace_L0, dspMulConstInPlace_L2, dspMulConstInPlace_L3, dspMulConstInPlace_L4,
    dspMulConstInPlace_L5, dspMulConstInPlace_L6;
// Level 4 has no body of its own and runs that of level 2.
decltype(dspAdd) dspAdd_L0, dspAdd_L2, dspAdd_L5, dspAdd_L6;
// As with `dspMulConstInPlace`, the extra level 3 body calls for a table written out in full.
decltype(dspMulComplexConst) dspMulComplexConst_L0, dspMulComplexConst_L2, dspMulComplexConst_L3, dspMulComplexConst_L4,
    dspMulComplexConst_L5, dspMulComplexConst_L6;
decltype(dspMagnitude) dspMagnitude_L0, dspMagnitude_L2, dspMagnitude_L4, dspMagnitude_L5, dspMagnitude_L6;
decltype(dspMagnitudeSplit) dspMagnitudeSplit_L0, dspMagnitudeSplit_L2, dspMagnitudeSplit_L4, dspMagnitudeSplit_L5,
    dspMagnitudeSplit_L6;
decltype(dspCartToPolar) dspCartToPolar_L0, dspCartToPolar_L2, dspCartToPolar_L4, dspCartToPolar_L5, dspCartToPolar_L6;

decltype(dspWindowHann) dspWindowHann_L0, dspWindowHann_L5, dspWindowHann_L6;
decltype(dspWindowHamming) dspWindowHamming_L0, dspWindowHamming_L5, dspWindowHamming_L6;
decltype(dspWindowBlackman) dspWindowBlackman_L0, dspWindowBlackman_L5, dspWindowBlackman_L6;
decltype(dspWindowBartlett) dspWindowBartlett_L0, dspWindowBartlett_L5, dspWindowBartlett_L6;

// Nothing in SSE3 to SSE4.1 helps a window.
inline constexpr auto &dspWindowHann_L2 = dspWindowHann_L0, &dspWindowHann_L4 = dspWindowHann_L0;
// These are references, not functions: they need no definition elsewhere, and being `constexpr`
// they can stand in a compile-time table like any other body.
inline constexpr auto &dspWindowHamming_L2 = dspWindowHamming_L0, &dspWindowHamming_L4 = dspWindowHamming_L0;
inline constexpr auto &dspWindowBlackman_L2 = dspWindowBlackman_L0, &dspWindowBlackman_L4 = dspWindowBlackman_L0;
inline constexpr auto &dspWindowBartlett_L2 = dspWindowBartlett_L0, &dspWindowBartlett_L4 = dspWindowBartlett_L0;

// The extra `alpha` gives this body a different type from `dspWindowBlackman`, so it cannot go
// into that entry's table.
DspStatus dspWindowBlackmanAlpha_L0(const float* src, float* dst, int32_t len, float alpha);

using PhaseBody = DspStatus(const float* re, const float* im, float* phase, int32_t len);
// These bodies have no entry point in entries.cpp, so their type is spelled out in an alias.
PhaseBody dspPhaseSplit_L0, dspPhaseSplit_L2, dspPhaseSplit_L4, dspPhaseSplit_L5, dspPhaseSplit_L6;

/// Multiplies one PackedSpectrum of `len` floats by another: the step between the transforms of FFT filtering.
using MulPackedBody = DspStatus(const float* src, float* srcDst, int32_t len);
MulPackedBody dspMulPackedInPlace_L0, dspMulPackedInPlace_L2, dspMulPackedInPlace_L4, dspMulPackedInPlace_L5,
    dspMulPackedInPlace_L6;

} // namespace dsp
