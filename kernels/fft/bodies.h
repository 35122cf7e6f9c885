// The levels' bodies of the FFT operations.
#pragma once

#include "kernels/dsp.h"

namespace dsp {

// Declares a function per level for each FFT operation of dsp.h, and for further ones on real
// data. `decltype` of a function name is its function type, so these lines declare functions, not
// pointers, and a changed signature in dsp.h carries over. There is no L1 name, since levels 0 and
// 1 both stand for SSE2. A caller asks for the sizes, sets up the record in its own memory and
// then transforms at that same level.
decltype(dspFftCreateReal) dspFftCreateReal_L0, dspFftCreateReal_L2, dspFftCreateReal_L3, dspFftCreateReal_L4,
    dspFftCreateReal_L5, dspFftCreateReal_L6;
decltype(dspFftForwardReal) dspFftForwardReal_L0, dspFftForwardReal_L2, dspFftForwardReal_L3, dspFftForwardReal_L4,
    dspFftForwardReal_L5, dspFftForwardReal_L6;
decltype(dspFftInverseReal) dspFftInverseReal_L0, dspFftInverseReal_L2, dspFftInverseReal_L3, dspFftInverseReal_L4,
    dspFftInverseReal_L5, dspFftInverseReal_L6;
decltype(dspFftGetSizeComplex) dspFftGetSizeComplex_L0, dspFftGetSizeComplex_L2, dspFftGetSizeComplex_L3,
    dspFftGetSizeComplex_L4, dspFftGetSizeComplex_L5, dspFftGetSizeComplex_L6;
decltype(dspFftInitComplex) dspFftInitComplex_L0, dspFftInitComplex_L2, dspFftInitComplex_L3, dspFftInitComplex_L4,
    dspFftInitComplex_L5, dspFftInitComplex_L6;
decltype(dspFftForwardComplex) dspFftForwardComplex_L0, dspFftForwardComplex_L2, dspFftForwardComplex_L3,
    dspFftForwardComplex_L4, dspFftForwardComplex_L5, dspFftForwardComplex_L6;
decltype(dspFftInverseComplex) dspFftInverseComplex_L0, dspFftInverseComplex_L2, dspFftInverseComplex_L3,
    dspFftInverseComplex_L4, dspFftInverseComplex_L5, dspFftInverseComplex_L6;

// A real record in the caller's memory. `initBuffer` may be null up to order 10 and is free again after the set-up.

using FftGetSizeBody = decltype(dspFftGetSizeComplex);
using FftInitRealBody = DspStatus(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                                  uint8_t* initBuffer);
using FftFreeRealBody = DspStatus(FftRealSpec* spec);

// Reports the bytes for the record, the set-up and the work buffer, so it is called before the
// set-up below.
FftGetSizeBody dspFftGetSizeReal_L0, dspFftGetSizeReal_L2, dspFftGetSizeReal_L3, dspFftGetSizeReal_L4,
    dspFftGetSizeReal_L5, dspFftGetSizeReal_L6;
FftInitRealBody dspFftInitReal_L0, dspFftInitReal_L2, dspFftInitReal_L3, dspFftInitReal_L4, dspFftInitReal_L5,
    dspFftInitReal_L6;
// Freeing has one body to which the other levels' names refer, so it must suit a record built at
// any level.
FftFreeRealBody dspFftFreeReal_L0;
inline constexpr auto &dspFftFreeReal_L2 = dspFftFreeReal_L0, &dspFftFreeReal_L3 = dspFftFreeReal_L0,
                      &dspFftFreeReal_L4 = dspFftFreeReal_L0, &dspFftFreeReal_L5 = dspFftFreeReal_L0,
                      &dspFftFreeReal_L6 = dspFftFreeReal_L0;

// A PackedSpectrum has N floats: X[0], X[N/2], then the bins 1 to N/2 - 1 where a HalfSpectrum has them.

using FftRealBody = decltype(dspFftForwardReal);

// The type is that of the HalfSpectrum transforms, so the compiler cannot catch a mix-up. For N =
// 8 this form takes 8 floats and the other 10: X[4] moves from float 8 to float 1.
FftRealBody dspFftForwardRealPacked_L0, dspFftForwardRealPacked_L2, dspFftForwardRealPacked_L3,
    dspFftForwardRealPacked_L4, dspFftForwardRealPacked_L5, dspFftForwardRealPacked_L6;
FftRealBody dspFftInverseRealPacked_L0, dspFftInverseRealPacked_L2, dspFftInverseRealPacked_L3,
    dspFftInverseRealPacked_L4, dspFftInverseRealPacked_L5, dspFftInverseRealPacked_L6;

} // namespace dsp
