// The levels' bodies of the FFT operations.
#pragma once

#include "kernels/dsp.h"

namespace dsp {

// A real record in the caller's memory. `initBuffer` may be null up to order 10 and is free again after the set-up.

using FftGetSizeBody = decltype(dspFftGetSizeComplex);
using FftInitRealBody = DspStatus(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                                  uint8_t* initBuffer);
using FftFreeRealBody = DspStatus(FftRealSpec* spec);

FftGetSizeBody dspFftGetSizeReal_L0, dspFftGetSizeReal_L2, dspFftGetSizeReal_L3, dspFftGetSizeReal_L4,
    dspFftGetSizeReal_L5, dspFftGetSizeReal_L6;
FftInitRealBody dspFftInitReal_L0, dspFftInitReal_L2, dspFftInitReal_L3, dspFftInitReal_L4, dspFftInitReal_L5,
    dspFftInitReal_L6;
FftFreeRealBody dspFftFreeReal_L0, dspFftFreeReal_L2, dspFftFreeReal_L3, dspFftFreeReal_L4, dspFftFreeReal_L5,
    dspFftFreeReal_L6;

// A PackedSpectrum has N floats: X[0], X[N/2], then the bins 1 to N/2 - 1 where a HalfSpectrum has them.

using FftRealBody = decltype(dspFftForwardReal);

FftRealBody dspFftForwardRealPacked_L0, dspFftForwardRealPacked_L2, dspFftForwardRealPacked_L3,
    dspFftForwardRealPacked_L4, dspFftForwardRealPacked_L5, dspFftForwardRealPacked_L6;
FftRealBody dspFftInverseRealPacked_L0, dspFftInverseRealPacked_L2, dspFftInverseRealPacked_L3,
    dspFftInverseRealPacked_L4, dspFftInverseRealPacked_L5, dspFftInverseRealPacked_L6;

} // namespace dsp
