// The bodies of the FFT operations. So far the baseline's serve every level.
#pragma once

#include "kernels/dsp.h"

namespace dsp {

decltype(dspFftCreateReal) dspFftCreateReal_L0;
decltype(dspFftGetSizeComplex) dspFftGetSizeComplex_L0, dspFftGetSizeReal_L0;
decltype(dspFftInitComplex) dspFftInitComplex_L0;
decltype(dspFftForwardComplex) dspFftForwardComplex_L0, dspFftInverseComplex_L0;
decltype(dspFftForwardReal) dspFftForwardReal_L0, dspFftInverseReal_L0;

/// A real record in the caller's memory. `initBuffer` may be null up to order 10 and is free again after the set-up.
DspStatus dspFftInitReal_L0(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer);
DspStatus dspFftFreeReal_L0(FftRealSpec* spec);

/// A PackedSpectrum has N floats: X[0], X[N/2], then the bins 1 to N/2 - 1 where a HalfSpectrum has them.
decltype(dspFftForwardReal) dspFftForwardRealPacked_L0, dspFftInverseRealPacked_L0;

} // namespace dsp
