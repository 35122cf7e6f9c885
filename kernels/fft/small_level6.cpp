/*
 * Instantiates the shared real and complex kernel templates with fused multiply-add, each for one
 * order and direction, and lists the results in two blocks, one for each direction. A caller goes
 * from a block to its real or complex family, then to the plain or scaled list, and uses the order
 * as the index. Where this level has no function of its own, the lists name those of levels 0 and
 * 5.
 */
#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

// The last template argument is the order: 4 means 2^4 = 16 real samples. The spectrum comes out
// packed into 16 floats, with the real bins 0 and 8 in the first two.
void dspFftKernelRealFwd4_L6(const float* src, float* dst) { realKernel<Fusion::fused, forward, 4>(src, dst); }
// The scaled variants use the same template and only pass the factor on, so a change to the
// arithmetic reaches both variants.
void dspFftKernelRealFwd4Scaled_L6(const float* src, float* dst, float factor) {
    realKernel<Fusion::fused, forward, 4>(src, dst, factor);
}
void dspFftKernelRealFwd5_L6(const float* src, float* dst) { realKernel<Fusion::fused, forward, 5>(src, dst); }
void dspFftKernelRealFwd5Scaled_L6(const float* src, float* dst, float factor) {
    realKernel<Fusion::fused, forward, 5>(src, dst, factor);
}
// runInverseReal first copies the packed spectrum to dst and then passes dst as both arguments, so
// an inverse kernel has to work in place.
void dspFftKernelRealInv2_L6(const float* src, float* dst) { realKernel<Fusion::fused, inverse, 2>(src, dst); }
void dspFftKernelRealInv3_L6(const float* src, float* dst) { realKernel<Fusion::fused, inverse, 3>(src, dst); }
void dspFftKernelRealInv3Scaled_L6(const float* src, float* dst, float factor) {
    realKernel<Fusion::fused, inverse, 3>(src, dst, factor);
}
void dspFftKernelRealInv4_L6(const float* src, float* dst) { realKernel<Fusion::fused, inverse, 4>(src, dst); }
void dspFftKernelRealInv4Scaled_L6(const float* src, float* dst, float factor) {
    realKernel<Fusion::fused, inverse, 4>(src, dst, factor);
}
void dspFftKernelRealInv5_L6(const float* src, float* dst) { realKernel<Fusion::fused, inverse, 5>(src, dst); }
void dspFftKernelRealInv5Scaled_L6(const float* src, float* dst, float factor) {
    realKernel<Fusion::fused, inverse, 5>(src, dst, factor);
}
// Orders count complex values here: order 4 is 16 of them, or 32 floats. Longer real transforms
// run on a complex one of one order less, so these kernels serve them too.
void dspFftKernelComplexFwd4_L6(const float* src, float* dst) { complexKernel<AvxFma, forward, 4>(src, dst); }
void dspFftKernelComplexFwd4Scaled_L6(const float* src, float* dst, float factor) {
    complexKernel<AvxFma, forward, 4>(src, dst, factor);
}
void dspFftKernelComplexFwd5_L6(const float* src, float* dst) { complexKernel<AvxFma, forward, 5>(src, dst); }
void dspFftKernelComplexFwd5Scaled_L6(const float* src, float* dst, float factor) {
    complexKernel<AvxFma, forward, 5>(src, dst, factor);
}
void dspFftKernelComplexFwd6_L6(const float* src, float* dst) { complexKernel<AvxFma, forward, 6>(src, dst); }
void dspFftKernelComplexFwd6Scaled_L6(const float* src, float* dst, float factor) {
    complexKernel<AvxFma, forward, 6>(src, dst, factor);
}
void dspFftKernelComplexInv4_L6(const float* src, float* dst) { complexKernel<AvxFma, inverse, 4>(src, dst); }
void dspFftKernelComplexInv4Scaled_L6(const float* src, float* dst, float factor) {
    complexKernel<AvxFma, inverse, 4>(src, dst, factor);
}
void dspFftKernelComplexInv5_L6(const float* src, float* dst) { complexKernel<AvxFma, inverse, 5>(src, dst); }
void dspFftKernelComplexInv5Scaled_L6(const float* src, float* dst, float factor) {
    complexKernel<AvxFma, inverse, 5>(src, dst, factor);
}
void dspFftKernelComplexInv6_L6(const float* src, float* dst) { complexKernel<AvxFma, inverse, 6>(src, dst); }
void dspFftKernelComplexInv6Scaled_L6(const float* src, float* dst, float factor) {
    complexKernel<AvxFma, inverse, 6>(src, dst, factor);
}

// The position in a list is the order, and runKernel uses it as the index directly, so an entry
// must not be moved or left out. Real lists run from order 0 to 5 and complex lists from 0 to 6,
// plain before scaled.
const KernelBlock dspFftKernelsForward_L6{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L5, dspFftKernelRealFwd2_L5, dspFftKernelRealFwd3_L5,
              dspFftKernelRealFwd4_L6, dspFftKernelRealFwd5_L6},
             {dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealFwd2Scaled_L5,
              dspFftKernelRealFwd3Scaled_L5, dspFftKernelRealFwd4Scaled_L6, dspFftKernelRealFwd5Scaled_L6}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L5, dspFftKernelComplexFwd2_L5,
                 dspFftKernelComplexFwd3_L5, dspFftKernelComplexFwd4_L6, dspFftKernelComplexFwd5_L6,
                 dspFftKernelComplexFwd6_L6},
                {dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5, dspFftKernelComplexFwd2Scaled_L5,
                 dspFftKernelComplexFwd3Scaled_L5, dspFftKernelComplexFwd4Scaled_L6, dspFftKernelComplexFwd5Scaled_L6,
                 dspFftKernelComplexFwd6Scaled_L6}}};

// Orders 0 and 1 name the same functions as the forward block, since transforms of one and two
// points are the same in both directions. Plain and scaled entries may differ in level, as at real
// order 2.
const KernelBlock dspFftKernelsInverse_L6{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L5, dspFftKernelRealInv2_L6, dspFftKernelRealInv3_L6,
              dspFftKernelRealInv4_L6, dspFftKernelRealInv5_L6},
             {dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealInv2Scaled_L5,
              dspFftKernelRealInv3Scaled_L6, dspFftKernelRealInv4Scaled_L6, dspFftKernelRealInv5Scaled_L6}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L5, dspFftKernelComplexInv2_L5,
                 dspFftKernelComplexInv3_L5, dspFftKernelComplexInv4_L6, dspFftKernelComplexInv5_L6,
                 dspFftKernelComplexInv6_L6},
                {dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5, dspFftKernelComplexInv2Scaled_L5,
                 dspFftKernelComplexInv3Scaled_L5, dspFftKernelComplexInv4Scaled_L6, dspFftKernelComplexInv5Scaled_L6,
                 dspFftKernelComplexInv6Scaled_L6}}};

} // namespace dsp::fft
