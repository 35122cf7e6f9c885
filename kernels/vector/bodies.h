// The levels' bodies of the vector operations.
#pragma once

#include "kernels/dsp.h"

namespace dsp {

decltype(dspAddConstInPlace) dspAddConstInPlace_L0, dspAddConstInPlace_L2, dspAddConstInPlace_L4, dspAddConstInPlace_L5,
    dspAddConstInPlace_L6;
decltype(dspMulInPlace) dspMulInPlace_L0, dspMulInPlace_L2, dspMulInPlace_L5, dspMulInPlace_L6;
decltype(dspMulConst) dspMulConst_L0, dspMulConst_L2, dspMulConst_L4, dspMulConst_L5, dspMulConst_L6;
decltype(dspMulConstInPlace) dspMulConstInPlace_L0, dspMulConstInPlace_L2, dspMulConstInPlace_L3, dspMulConstInPlace_L4,
    dspMulConstInPlace_L5, dspMulConstInPlace_L6;
decltype(dspAdd) dspAdd_L0, dspAdd_L2, dspAdd_L5, dspAdd_L6;

/// Multiplies one PackedSpectrum of `len` floats by another: the step between the transforms of FFT filtering.
using MulPackedBody = DspStatus(const float* src, float* srcDst, int32_t len);
MulPackedBody dspMulPackedInPlace_L0, dspMulPackedInPlace_L2, dspMulPackedInPlace_L4, dspMulPackedInPlace_L5,
    dspMulPackedInPlace_L6;

} // namespace dsp
