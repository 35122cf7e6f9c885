#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

constexpr auto& dspFftKernelReal0_L5 = realKernel<Fusion::separate, forward, 0>;
constexpr auto& dspFftKernelReal0Scaled_L5 = realKernel<Fusion::separate, forward, 0, float>;
constexpr auto& dspFftKernelReal1_L5 = realKernel<Fusion::separate, forward, 1>;
constexpr auto& dspFftKernelReal1Scaled_L5 = realKernel<Fusion::separate, forward, 1, float>;
constexpr auto& dspFftKernelRealFwd2_L5 = realKernel<Fusion::separate, forward, 2>;
constexpr auto& dspFftKernelRealFwd2Scaled_L5 = realKernel<Fusion::separate, forward, 2, float>;
constexpr auto& dspFftKernelRealFwd3_L5 = realKernel<Fusion::separate, forward, 3>;
constexpr auto& dspFftKernelRealFwd3Scaled_L5 = realKernel<Fusion::separate, forward, 3, float>;
constexpr auto& dspFftKernelRealFwd4_L5 = realKernel<Fusion::separate, forward, 4>;
constexpr auto& dspFftKernelRealFwd4Scaled_L5 = realKernel<Fusion::separate, forward, 4, float>;
constexpr auto& dspFftKernelRealFwd5_L5 = realKernel<Fusion::separate, forward, 5>;
constexpr auto& dspFftKernelRealFwd5Scaled_L5 = realKernel<Fusion::separate, forward, 5, float>;
constexpr auto& dspFftKernelRealInv2_L5 = realKernel<Fusion::separate, inverse, 2>;
constexpr auto& dspFftKernelRealInv2Scaled_L5 = realKernel<Fusion::separate, inverse, 2, float>;
constexpr auto& dspFftKernelRealInv3_L5 = realKernel<Fusion::separate, inverse, 3>;
constexpr auto& dspFftKernelRealInv3Scaled_L5 = realKernel<Fusion::separate, inverse, 3, float>;
constexpr auto& dspFftKernelRealInv4_L5 = realKernel<Fusion::separate, inverse, 4>;
constexpr auto& dspFftKernelRealInv4Scaled_L5 = realKernel<Fusion::separate, inverse, 4, float>;
constexpr auto& dspFftKernelRealInv5_L5 = realKernel<Fusion::separate, inverse, 5>;
constexpr auto& dspFftKernelRealInv5Scaled_L5 = realKernel<Fusion::separate, inverse, 5, float>;

constexpr auto& dspFftKernelComplex0_L5 = complexKernel<Avx, forward, 0>;
constexpr auto& dspFftKernelComplex0Scaled_L5 = complexKernel<Avx, forward, 0, float>;
constexpr auto& dspFftKernelComplex1_L5 = complexKernel<Avx, forward, 1>;
constexpr auto& dspFftKernelComplex1Scaled_L5 = complexKernel<Avx, forward, 1, float>;
constexpr auto& dspFftKernelComplexFwd2_L5 = complexKernel<Avx, forward, 2>;
constexpr auto& dspFftKernelComplexFwd2Scaled_L5 = complexKernel<Avx, forward, 2, float>;
constexpr auto& dspFftKernelComplexFwd3_L5 = complexKernel<Avx, forward, 3>;
constexpr auto& dspFftKernelComplexFwd3Scaled_L5 = complexKernel<Avx, forward, 3, float>;
constexpr auto& dspFftKernelComplexFwd4_L5 = complexKernel<Avx, forward, 4>;
constexpr auto& dspFftKernelComplexFwd4Scaled_L5 = complexKernel<Avx, forward, 4, float>;
constexpr auto& dspFftKernelComplexFwd5_L5 = complexKernel<Avx, forward, 5>;
constexpr auto& dspFftKernelComplexFwd5Scaled_L5 = complexKernel<Avx, forward, 5, float>;
constexpr auto& dspFftKernelComplexFwd6_L5 = complexKernel<Avx, forward, 6>;
constexpr auto& dspFftKernelComplexFwd6Scaled_L5 = complexKernel<Avx, forward, 6, float>;
constexpr auto& dspFftKernelComplexInv2_L5 = complexKernel<Avx, inverse, 2>;
constexpr auto& dspFftKernelComplexInv2Scaled_L5 = complexKernel<Avx, inverse, 2, float>;
constexpr auto& dspFftKernelComplexInv3_L5 = complexKernel<Avx, inverse, 3>;
constexpr auto& dspFftKernelComplexInv3Scaled_L5 = complexKernel<Avx, inverse, 3, float>;
constexpr auto& dspFftKernelComplexInv4_L5 = complexKernel<Avx, inverse, 4>;
constexpr auto& dspFftKernelComplexInv4Scaled_L5 = complexKernel<Avx, inverse, 4, float>;
constexpr auto& dspFftKernelComplexInv5_L5 = complexKernel<Avx, inverse, 5>;
constexpr auto& dspFftKernelComplexInv5Scaled_L5 = complexKernel<Avx, inverse, 5, float>;
constexpr auto& dspFftKernelComplexInv6_L5 = complexKernel<Avx, inverse, 6>;
constexpr auto& dspFftKernelComplexInv6Scaled_L5 = complexKernel<Avx, inverse, 6, float>;

const KernelBlock dspFftKernelsForward_L5{
    .real = {{dspFftKernelReal0_L5, dspFftKernelReal1_L5, dspFftKernelRealFwd2_L5, dspFftKernelRealFwd3_L5,
              dspFftKernelRealFwd4_L5, dspFftKernelRealFwd5_L5},
             {dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealFwd2Scaled_L5,
              dspFftKernelRealFwd3Scaled_L5, dspFftKernelRealFwd4Scaled_L5, dspFftKernelRealFwd5Scaled_L5}},
    .complex = {{dspFftKernelComplex0_L5, dspFftKernelComplex1_L5, dspFftKernelComplexFwd2_L5,
                 dspFftKernelComplexFwd3_L5, dspFftKernelComplexFwd4_L5, dspFftKernelComplexFwd5_L5,
                 dspFftKernelComplexFwd6_L5},
                {dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5, dspFftKernelComplexFwd2Scaled_L5,
                 dspFftKernelComplexFwd3Scaled_L5, dspFftKernelComplexFwd4Scaled_L5, dspFftKernelComplexFwd5Scaled_L5,
                 dspFftKernelComplexFwd6Scaled_L5}},
};

const KernelBlock dspFftKernelsInverse_L5{
    .real = {{dspFftKernelReal0_L5, dspFftKernelReal1_L5, dspFftKernelRealInv2_L5, dspFftKernelRealInv3_L5,
              dspFftKernelRealInv4_L5, dspFftKernelRealInv5_L5},
             {dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealInv2Scaled_L5,
              dspFftKernelRealInv3Scaled_L5, dspFftKernelRealInv4Scaled_L5, dspFftKernelRealInv5Scaled_L5}},
    .complex = {{dspFftKernelComplex0_L5, dspFftKernelComplex1_L5, dspFftKernelComplexInv2_L5,
                 dspFftKernelComplexInv3_L5, dspFftKernelComplexInv4_L5, dspFftKernelComplexInv5_L5,
                 dspFftKernelComplexInv6_L5},
                {dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5, dspFftKernelComplexInv2Scaled_L5,
                 dspFftKernelComplexInv3Scaled_L5, dspFftKernelComplexInv4Scaled_L5, dspFftKernelComplexInv5Scaled_L5,
                 dspFftKernelComplexInv6Scaled_L5}},
};

} // namespace dsp::fft
