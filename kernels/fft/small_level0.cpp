#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

constexpr auto& dspFftKernelReal0_L0 = realKernel<Fusion::separate, forward, 0>;
constexpr auto& dspFftKernelReal0Scaled_L0 = realKernel<Fusion::separate, forward, 0, float>;
constexpr auto& dspFftKernelReal1_L0 = realKernel<Fusion::separate, forward, 1>;
constexpr auto& dspFftKernelReal1Scaled_L0 = realKernel<Fusion::separate, forward, 1, float>;
constexpr auto& dspFftKernelRealFwd2_L0 = realKernel<Fusion::separate, forward, 2>;
constexpr auto& dspFftKernelRealFwd2Scaled_L0 = realKernel<Fusion::separate, forward, 2, float>;
constexpr auto& dspFftKernelRealFwd3_L0 = realKernel<Fusion::separate, forward, 3>;
constexpr auto& dspFftKernelRealFwd3Scaled_L0 = realKernel<Fusion::separate, forward, 3, float>;
constexpr auto& dspFftKernelRealFwd4_L0 = realKernel<Fusion::separate, forward, 4>;
constexpr auto& dspFftKernelRealFwd4Scaled_L0 = realKernel<Fusion::separate, forward, 4, float>;
constexpr auto& dspFftKernelRealFwd5_L0 = realKernel<Fusion::separate, forward, 5>;
constexpr auto& dspFftKernelRealFwd5Scaled_L0 = realKernel<Fusion::separate, forward, 5, float>;
constexpr auto& dspFftKernelRealInv2_L0 = realKernel<Fusion::separate, inverse, 2>;
constexpr auto& dspFftKernelRealInv2Scaled_L0 = realKernel<Fusion::separate, inverse, 2, float>;
constexpr auto& dspFftKernelRealInv3_L0 = realKernel<Fusion::separate, inverse, 3>;
constexpr auto& dspFftKernelRealInv3Scaled_L0 = realKernel<Fusion::separate, inverse, 3, float>;
constexpr auto& dspFftKernelRealInv4_L0 = realKernel<Fusion::separate, inverse, 4>;
constexpr auto& dspFftKernelRealInv4Scaled_L0 = realKernel<Fusion::separate, inverse, 4, float>;
constexpr auto& dspFftKernelRealInv5_L0 = realKernel<Fusion::separate, inverse, 5>;
constexpr auto& dspFftKernelRealInv5Scaled_L0 = realKernel<Fusion::separate, inverse, 5, float>;

constexpr auto& dspFftKernelComplex0_L0 = complexKernel<Sse, forward, 0>;
constexpr auto& dspFftKernelComplex0Scaled_L0 = complexKernel<Sse, forward, 0, float>;
constexpr auto& dspFftKernelComplex1_L0 = complexKernel<Sse, forward, 1>;
constexpr auto& dspFftKernelComplex1Scaled_L0 = complexKernel<Sse, forward, 1, float>;
constexpr auto& dspFftKernelComplexFwd2_L0 = complexKernel<Sse, forward, 2>;
constexpr auto& dspFftKernelComplexFwd2Scaled_L0 = complexKernel<Sse, forward, 2, float>;
constexpr auto& dspFftKernelComplexFwd3_L0 = complexKernel<Sse, forward, 3>;
constexpr auto& dspFftKernelComplexFwd3Scaled_L0 = complexKernel<Sse, forward, 3, float>;
constexpr auto& dspFftKernelComplexFwd4_L0 = complexKernel<Sse, forward, 4>;
constexpr auto& dspFftKernelComplexFwd4Scaled_L0 = complexKernel<Sse, forward, 4, float>;
constexpr auto& dspFftKernelComplexFwd5_L0 = complexKernel<Sse, forward, 5>;
constexpr auto& dspFftKernelComplexFwd5Scaled_L0 = complexKernel<Sse, forward, 5, float>;
constexpr auto& dspFftKernelComplexInv2_L0 = complexKernel<Sse, inverse, 2>;
constexpr auto& dspFftKernelComplexInv2Scaled_L0 = complexKernel<Sse, inverse, 2, float>;
constexpr auto& dspFftKernelComplexInv3_L0 = complexKernel<Sse, inverse, 3>;
constexpr auto& dspFftKernelComplexInv3Scaled_L0 = complexKernel<Sse, inverse, 3, float>;
constexpr auto& dspFftKernelComplexInv4_L0 = complexKernel<Sse, inverse, 4>;
constexpr auto& dspFftKernelComplexInv4Scaled_L0 = complexKernel<Sse, inverse, 4, float>;
constexpr auto& dspFftKernelComplexInv5_L0 = complexKernel<Sse, inverse, 5>;
constexpr auto& dspFftKernelComplexInv5Scaled_L0 = complexKernel<Sse, inverse, 5, float>;

const KernelBlock dspFftKernelsForward_L0{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealFwd2_L0, dspFftKernelRealFwd3_L0,
              dspFftKernelRealFwd4_L0, dspFftKernelRealFwd5_L0},
             {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealFwd2Scaled_L0,
              dspFftKernelRealFwd3Scaled_L0, dspFftKernelRealFwd4Scaled_L0, dspFftKernelRealFwd5Scaled_L0}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexFwd2_L0,
                 dspFftKernelComplexFwd3_L0, dspFftKernelComplexFwd4_L0, dspFftKernelComplexFwd5_L0},
                {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0, dspFftKernelComplexFwd2Scaled_L0,
                 dspFftKernelComplexFwd3Scaled_L0, dspFftKernelComplexFwd4Scaled_L0, dspFftKernelComplexFwd5Scaled_L0}},
};

const KernelBlock dspFftKernelsInverse_L0{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealInv2_L0, dspFftKernelRealInv3_L0,
              dspFftKernelRealInv4_L0, dspFftKernelRealInv5_L0},
             {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealInv2Scaled_L0,
              dspFftKernelRealInv3Scaled_L0, dspFftKernelRealInv4Scaled_L0, dspFftKernelRealInv5Scaled_L0}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexInv2_L0,
                 dspFftKernelComplexInv3_L0, dspFftKernelComplexInv4_L0, dspFftKernelComplexInv5_L0},
                {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0, dspFftKernelComplexInv2Scaled_L0,
                 dspFftKernelComplexInv3Scaled_L0, dspFftKernelComplexInv4Scaled_L0, dspFftKernelComplexInv5Scaled_L0}},
};

} // namespace dsp::fft
