#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

constexpr auto& dspFftKernelReal0_L6 = realKernel<Fusion::fused, forward, 0>;
constexpr auto& dspFftKernelReal0Scaled_L6 = realKernel<Fusion::fused, forward, 0, float>;
constexpr auto& dspFftKernelReal1_L6 = realKernel<Fusion::fused, forward, 1>;
constexpr auto& dspFftKernelReal1Scaled_L6 = realKernel<Fusion::fused, forward, 1, float>;
constexpr auto& dspFftKernelRealFwd2_L6 = realKernel<Fusion::fused, forward, 2>;
constexpr auto& dspFftKernelRealFwd2Scaled_L6 = realKernel<Fusion::fused, forward, 2, float>;
constexpr auto& dspFftKernelRealFwd3_L6 = realKernel<Fusion::fused, forward, 3>;
constexpr auto& dspFftKernelRealFwd3Scaled_L6 = realKernel<Fusion::fused, forward, 3, float>;
constexpr auto& dspFftKernelRealFwd4_L6 = realKernel<Fusion::fused, forward, 4>;
constexpr auto& dspFftKernelRealFwd4Scaled_L6 = realKernel<Fusion::fused, forward, 4, float>;
constexpr auto& dspFftKernelRealFwd5_L6 = realKernel<Fusion::fused, forward, 5>;
constexpr auto& dspFftKernelRealFwd5Scaled_L6 = realKernel<Fusion::fused, forward, 5, float>;
constexpr auto& dspFftKernelRealInv2_L6 = realKernel<Fusion::fused, inverse, 2>;
constexpr auto& dspFftKernelRealInv2Scaled_L6 = realKernel<Fusion::fused, inverse, 2, float>;
constexpr auto& dspFftKernelRealInv3_L6 = realKernel<Fusion::fused, inverse, 3>;
constexpr auto& dspFftKernelRealInv3Scaled_L6 = realKernel<Fusion::fused, inverse, 3, float>;
constexpr auto& dspFftKernelRealInv4_L6 = realKernel<Fusion::fused, inverse, 4>;
constexpr auto& dspFftKernelRealInv4Scaled_L6 = realKernel<Fusion::fused, inverse, 4, float>;
constexpr auto& dspFftKernelRealInv5_L6 = realKernel<Fusion::fused, inverse, 5>;
constexpr auto& dspFftKernelRealInv5Scaled_L6 = realKernel<Fusion::fused, inverse, 5, float>;

constexpr auto& dspFftKernelComplex0_L6 = complexKernel<AvxFma, forward, 0>;
constexpr auto& dspFftKernelComplex0Scaled_L6 = complexKernel<AvxFma, forward, 0, float>;
constexpr auto& dspFftKernelComplex1_L6 = complexKernel<AvxFma, forward, 1>;
constexpr auto& dspFftKernelComplex1Scaled_L6 = complexKernel<AvxFma, forward, 1, float>;
constexpr auto& dspFftKernelComplexFwd2_L6 = complexKernel<AvxFma, forward, 2>;
constexpr auto& dspFftKernelComplexFwd2Scaled_L6 = complexKernel<AvxFma, forward, 2, float>;
constexpr auto& dspFftKernelComplexFwd3_L6 = complexKernel<AvxFma, forward, 3>;
constexpr auto& dspFftKernelComplexFwd3Scaled_L6 = complexKernel<AvxFma, forward, 3, float>;
constexpr auto& dspFftKernelComplexFwd4_L6 = complexKernel<AvxFma, forward, 4>;
constexpr auto& dspFftKernelComplexFwd4Scaled_L6 = complexKernel<AvxFma, forward, 4, float>;
constexpr auto& dspFftKernelComplexFwd5_L6 = complexKernel<AvxFma, forward, 5>;
constexpr auto& dspFftKernelComplexFwd5Scaled_L6 = complexKernel<AvxFma, forward, 5, float>;
constexpr auto& dspFftKernelComplexFwd6_L6 = complexKernel<AvxFma, forward, 6>;
constexpr auto& dspFftKernelComplexFwd6Scaled_L6 = complexKernel<AvxFma, forward, 6, float>;
constexpr auto& dspFftKernelComplexInv2_L6 = complexKernel<AvxFma, inverse, 2>;
constexpr auto& dspFftKernelComplexInv2Scaled_L6 = complexKernel<AvxFma, inverse, 2, float>;
constexpr auto& dspFftKernelComplexInv3_L6 = complexKernel<AvxFma, inverse, 3>;
constexpr auto& dspFftKernelComplexInv3Scaled_L6 = complexKernel<AvxFma, inverse, 3, float>;
constexpr auto& dspFftKernelComplexInv4_L6 = complexKernel<AvxFma, inverse, 4>;
constexpr auto& dspFftKernelComplexInv4Scaled_L6 = complexKernel<AvxFma, inverse, 4, float>;
constexpr auto& dspFftKernelComplexInv5_L6 = complexKernel<AvxFma, inverse, 5>;
constexpr auto& dspFftKernelComplexInv5Scaled_L6 = complexKernel<AvxFma, inverse, 5, float>;
constexpr auto& dspFftKernelComplexInv6_L6 = complexKernel<AvxFma, inverse, 6>;
constexpr auto& dspFftKernelComplexInv6Scaled_L6 = complexKernel<AvxFma, inverse, 6, float>;

const KernelBlock dspFftKernelsForward_L6{
    .real = {{dspFftKernelReal0_L6, dspFftKernelReal1_L6, dspFftKernelRealFwd2_L6, dspFftKernelRealFwd3_L6,
              dspFftKernelRealFwd4_L6, dspFftKernelRealFwd5_L6},
             {dspFftKernelReal0Scaled_L6, dspFftKernelReal1Scaled_L6, dspFftKernelRealFwd2Scaled_L6,
              dspFftKernelRealFwd3Scaled_L6, dspFftKernelRealFwd4Scaled_L6, dspFftKernelRealFwd5Scaled_L6}},
    .complex = {{dspFftKernelComplex0_L6, dspFftKernelComplex1_L6, dspFftKernelComplexFwd2_L6,
                 dspFftKernelComplexFwd3_L6, dspFftKernelComplexFwd4_L6, dspFftKernelComplexFwd5_L6,
                 dspFftKernelComplexFwd6_L6},
                {dspFftKernelComplex0Scaled_L6, dspFftKernelComplex1Scaled_L6, dspFftKernelComplexFwd2Scaled_L6,
                 dspFftKernelComplexFwd3Scaled_L6, dspFftKernelComplexFwd4Scaled_L6, dspFftKernelComplexFwd5Scaled_L6,
                 dspFftKernelComplexFwd6Scaled_L6}},
};

const KernelBlock dspFftKernelsInverse_L6{
    .real = {{dspFftKernelReal0_L6, dspFftKernelReal1_L6, dspFftKernelRealInv2_L6, dspFftKernelRealInv3_L6,
              dspFftKernelRealInv4_L6, dspFftKernelRealInv5_L6},
             {dspFftKernelReal0Scaled_L6, dspFftKernelReal1Scaled_L6, dspFftKernelRealInv2Scaled_L6,
              dspFftKernelRealInv3Scaled_L6, dspFftKernelRealInv4Scaled_L6, dspFftKernelRealInv5Scaled_L6}},
    .complex = {{dspFftKernelComplex0_L6, dspFftKernelComplex1_L6, dspFftKernelComplexInv2_L6,
                 dspFftKernelComplexInv3_L6, dspFftKernelComplexInv4_L6, dspFftKernelComplexInv5_L6,
                 dspFftKernelComplexInv6_L6},
                {dspFftKernelComplex0Scaled_L6, dspFftKernelComplex1Scaled_L6, dspFftKernelComplexInv2Scaled_L6,
                 dspFftKernelComplexInv3Scaled_L6, dspFftKernelComplexInv4Scaled_L6, dspFftKernelComplexInv5Scaled_L6,
                 dspFftKernelComplexInv6Scaled_L6}},
};

} // namespace dsp::fft
