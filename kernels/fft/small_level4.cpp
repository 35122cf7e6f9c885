/*
 * Fills an inverse table mainly with functions of lower levels. Its one function of its own is the
 * scaled inverse real transform of 32 points, with the same template arguments as the _L0 one.
 */
#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

void dspFftKernelRealInv5Scaled_L4(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 5>(src, dst, factor);
}

// The _L2 functions serve the complex lengths 16 and 32, scaled and unscaled; the local function
// takes the last scaled real place.
const KernelBlock dspFftKernelsInverse_L4{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealInv2_L0, dspFftKernelRealInv3_L0,
              dspFftKernelRealInv4_L0, dspFftKernelRealInv5_L0},
             {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealInv2Scaled_L0,
              dspFftKernelRealInv3Scaled_L0, dspFftKernelRealInv4Scaled_L0, dspFftKernelRealInv5Scaled_L4}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexInv2_L0,
                 dspFftKernelComplexInv3_L0, dspFftKernelComplexInv4_L2, dspFftKernelComplexInv5_L2},
                {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0, dspFftKernelComplexInv2Scaled_L0,
                 dspFftKernelComplexInv3Scaled_L0, dspFftKernelComplexInv4Scaled_L2,
                 dspFftKernelComplexInv5Scaled_L2}}};

} // namespace dsp::fft
