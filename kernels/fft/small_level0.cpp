/*
 * Instantiates the real and complex transforms of 1 to 32 points, with and without a factor, and
 * gathers them in a forward and an inverse table. Real data runs through realKernel one float at a
 * time, complex data through complexKernel with Sse vectors. A table splits into real and complex,
 * then into an unscaled and a scaled row, and within a row the position is the order, the base-two
 * logarithm of the length. Lengths one and two give the same result in both directions, so the two
 * tables share those functions.
 */
#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

// One point is its own transform, so this copies a float.
void dspFftKernelReal0_L0(const float* src, float* dst) { realKernel<Fusion::separate, forward, 0>(src, dst); }
// Passing the factor is what selects the scaled form: scalingBy then returns ScaledResults instead
// of Unscaled.
void dspFftKernelReal0Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 0>(src, dst, factor);
}
// Writes the sum and the difference: {3, 1} becomes {4, 2}. Applying it twice gives the input
// times two.
void dspFftKernelReal1_L0(const float* src, float* dst) { realKernel<Fusion::separate, forward, 1>(src, dst); }
void dspFftKernelReal1Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 1>(src, dst, factor);
}
// {1, 0, 0, 0} becomes {1, 1, 1, 0}: bin 0, bin 2, then bin 1 as real and imaginary part. The last
// value is a negative zero until the kernel adds zero to it.
void dspFftKernelRealFwd2_L0(const float* src, float* dst) { realKernel<Fusion::separate, forward, 2>(src, dst); }
void dspFftKernelRealFwd2Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 2>(src, dst, factor);
}
// The shortest real transform with a twiddle: of its two odd values the second is turned by an
// eighth.
void dspFftKernelRealFwd3_L0(const float* src, float* dst) { realKernel<Fusion::separate, forward, 3>(src, dst); }
void dspFftKernelRealFwd3Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 3>(src, dst, factor);
}
// Among the four odd values, k = 1 and k = 3 take the general product, while k = 2 is an eighth of
// 16.
void dspFftKernelRealFwd4_L0(const float* src, float* dst) { realKernel<Fusion::separate, forward, 4>(src, dst); }
void dspFftKernelRealFwd4Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 4>(src, dst, factor);
}
// The recursion unfolds into complex parts of 8, 4, 2 and 1 points, with a two-point real
// transform at the bottom.
void dspFftKernelRealFwd5_L0(const float* src, float* dst) { realKernel<Fusion::separate, forward, 5>(src, dst); }
void dspFftKernelRealFwd5Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 5>(src, dst, factor);
}
// Expects the packed order that the forward function writes: {1, 1, 1, 0} becomes {4, 0, 0, 0}.
void dspFftKernelRealInv2_L0(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 2>(src, dst); }
// With a factor of 0.25 this returns {1, 1, 1, 0} to {1, 0, 0, 0}; in general one over the length
// undoes the forward transform.
void dspFftKernelRealInv2Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 2>(src, dst, factor);
}
void dspFftKernelRealInv3_L0(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 3>(src, dst); }
void dspFftKernelRealInv3Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 3>(src, dst, factor);
}
void dspFftKernelRealInv4_L0(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 4>(src, dst); }
void dspFftKernelRealInv4Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 4>(src, dst, factor);
}
void dspFftKernelRealInv5_L0(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 5>(src, dst); }
void dspFftKernelRealInv5Scaled_L0(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 5>(src, dst, factor);
}
void dspFftKernelComplex0_L0(const float* src, float* dst) { complexKernel<Sse, forward, 0>(src, dst); }
void dspFftKernelComplex0Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, forward, 0>(src, dst, factor);
}
void dspFftKernelComplex1_L0(const float* src, float* dst) { complexKernel<Sse, forward, 1>(src, dst); }
void dspFftKernelComplex1Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, forward, 1>(src, dst, factor);
}
void dspFftKernelComplexFwd2_L0(const float* src, float* dst) { complexKernel<Sse, forward, 2>(src, dst); }
void dspFftKernelComplexFwd2Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, forward, 2>(src, dst, factor);
}
// Eight points take the complexDft8 branch, which needs four vectors and no table of twiddles.
void dspFftKernelComplexFwd3_L0(const float* src, float* dst) { complexKernel<Sse, forward, 3>(src, dst); }
void dspFftKernelComplexFwd3Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, forward, 3>(src, dst, factor);
}
void dspFftKernelComplexFwd4_L0(const float* src, float* dst) { complexKernel<Sse, forward, 4>(src, dst); }
// The four by four matrix takes its factor inside the row pass, where dft4 receives it as the
// scaling of its operands.
void dspFftKernelComplexFwd4Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, forward, 4>(src, dst, factor);
}
void dspFftKernelComplexFwd5_L0(const float* src, float* dst) { complexKernel<Sse, forward, 5>(src, dst); }
// Four rows by eight columns take the last branch of complexKernel, where the eight results of
// each row block are multiplied after the transform.
void dspFftKernelComplexFwd5Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, forward, 5>(src, dst, factor);
}
void dspFftKernelComplexInv2_L0(const float* src, float* dst) { complexKernel<Sse, inverse, 2>(src, dst); }
void dspFftKernelComplexInv2Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, inverse, 2>(src, dst, factor);
}
void dspFftKernelComplexInv3_L0(const float* src, float* dst) { complexKernel<Sse, inverse, 3>(src, dst); }
void dspFftKernelComplexInv3Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, inverse, 3>(src, dst, factor);
}
void dspFftKernelComplexInv4_L0(const float* src, float* dst) { complexKernel<Sse, inverse, 4>(src, dst); }
void dspFftKernelComplexInv4Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, inverse, 4>(src, dst, factor);
}
// Reads the same twiddle values as the forward function; rotateRow subtracts the cross part
// instead of adding it.
void dspFftKernelComplexInv5_L0(const float* src, float* dst) { complexKernel<Sse, inverse, 5>(src, dst); }
void dspFftKernelComplexInv5Scaled_L0(const float* src, float* dst, float factor) {
    complexKernel<Sse, inverse, 5>(src, dst, factor);
}

// The position in a row must match the order in the function's name. The complex rows end at order
// 5, and since this type takes a seventh complex entry at level 5, that entry is null here.
const KernelBlock dspFftKernelsForward_L0{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealFwd2_L0, dspFftKernelRealFwd3_L0,
              dspFftKernelRealFwd4_L0, dspFftKernelRealFwd5_L0},
             {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealFwd2Scaled_L0,
              dspFftKernelRealFwd3Scaled_L0, dspFftKernelRealFwd4Scaled_L0, dspFftKernelRealFwd5Scaled_L0}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexFwd2_L0,
                 dspFftKernelComplexFwd3_L0, dspFftKernelComplexFwd4_L0, dspFftKernelComplexFwd5_L0},
                {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0, dspFftKernelComplexFwd2Scaled_L0,
                 dspFftKernelComplexFwd3Scaled_L0, dspFftKernelComplexFwd4Scaled_L0,
                 dspFftKernelComplexFwd5Scaled_L0}}};

// All entries of a row have one signature, so a forward function put here by mistake would compile
// and give wrong results.
const KernelBlock dspFftKernelsInverse_L0{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealInv2_L0, dspFftKernelRealInv3_L0,
              dspFftKernelRealInv4_L0, dspFftKernelRealInv5_L0},
             {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealInv2Scaled_L0,
              dspFftKernelRealInv3Scaled_L0, dspFftKernelRealInv4Scaled_L0, dspFftKernelRealInv5Scaled_L0}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexInv2_L0,
                 dspFftKernelComplexInv3_L0, dspFftKernelComplexInv4_L0, dspFftKernelComplexInv5_L0},
                {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0, dspFftKernelComplexInv2Scaled_L0,
                 dspFftKernelComplexInv3Scaled_L0, dspFftKernelComplexInv4Scaled_L0,
                 dspFftKernelComplexInv5Scaled_L0}}};

} // namespace dsp::fft
