/*
 * Instantiates the small transforms with Avx vectors for complex data and fills a forward and an
 * inverse table, which here reach 64 complex points. The real functions still work on single
 * floats with separate rounding, as at level 0. The kernel templates sit in an unnamed namespace,
 * so this source file compiles copies of its own that the linker cannot merge with those of
 * another level. The unscaled one-point functions are the exception: both tables borrow them from
 * level 0.
 */
#include "kernels/fft/members.h"
#include "kernels/fft/small.h"

namespace dsp::fft {

using enum Direction;

// Just the scaled form of one point is built here, because the unscaled one is a plain copy with
// no arithmetic to gain from.
void dspFftKernelReal0Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 0>(src, dst, factor);
}
// Serves both directions, since sum and difference are the whole transform either way.
void dspFftKernelReal1_L5(const float* src, float* dst) { realKernel<Fusion::separate, forward, 1>(src, dst); }
void dspFftKernelReal1Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 1>(src, dst, factor);
}
// {0, 1, 0, 0} becomes {1, -1, 0, -1}: bin 0 is 1, bin 2 is -1 and bin 1 is -i, a quarter turn for
// a delay of one sample.
void dspFftKernelRealFwd2_L5(const float* src, float* dst) { realKernel<Fusion::separate, forward, 2>(src, dst); }
void dspFftKernelRealFwd2Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 2>(src, dst, factor);
}
// The eight results are bins 0 and 4, both real, then bins 1, 2 and 3 as pairs. The other bins are
// conjugates of these and are not stored.
void dspFftKernelRealFwd3_L5(const float* src, float* dst) { realKernel<Fusion::separate, forward, 3>(src, dst); }
void dspFftKernelRealFwd3Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 3>(src, dst, factor);
}
void dspFftKernelRealFwd4_L5(const float* src, float* dst) { realKernel<Fusion::separate, forward, 4>(src, dst); }
// The factor enters with the very first butterfly, so the rest of the recursion works on values
// already scaled.
void dspFftKernelRealFwd4Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 4>(src, dst, factor);
}
// Fusion::separate makes mulAdd a product followed by a sum here too. Choosing the fused form
// would change the last bits of the results.
void dspFftKernelRealFwd5_L5(const float* src, float* dst) { realKernel<Fusion::separate, forward, 5>(src, dst); }
void dspFftKernelRealFwd5Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, forward, 5>(src, dst, factor);
}
void dspFftKernelRealInv2_L5(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 2>(src, dst); }
// Here the factor goes to the two sub-transforms, before the final butterflies, so even and odd
// parts must both receive it.
void dspFftKernelRealInv2Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 2>(src, dst, factor);
}
void dspFftKernelRealInv3_L5(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 3>(src, dst); }
void dspFftKernelRealInv3Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 3>(src, dst, factor);
}
void dspFftKernelRealInv4_L5(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 4>(src, dst); }
void dspFftKernelRealInv4Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 4>(src, dst, factor);
}
// Starts from the packed bins and unfolds down to a two-point transform, doubling the odd parts at
// each level above it to stand for the conjugate bins.
void dspFftKernelRealInv5_L5(const float* src, float* dst) { realKernel<Fusion::separate, inverse, 5>(src, dst); }
void dspFftKernelRealInv5Scaled_L5(const float* src, float* dst, float factor) {
    realKernel<Fusion::separate, inverse, 5>(src, dst, factor);
}
// Multiplies both parts of the one complex value by the same real factor.
void dspFftKernelComplex0Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 0>(src, dst, factor);
}
// Lengths up to eight use Level::Quad rather than Level::Vector; up to four points, each vector
// carries one complex value.
void dspFftKernelComplex1_L5(const float* src, float* dst) { complexKernel<Avx, forward, 1>(src, dst); }
void dspFftKernelComplex1Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 1>(src, dst, factor);
}
void dspFftKernelComplexFwd2_L5(const float* src, float* dst) { complexKernel<Avx, forward, 2>(src, dst); }
void dspFftKernelComplexFwd2Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 2>(src, dst, factor);
}
// Two points to a vector here, an even one and the odd one after it, so four loads cover the
// input.
void dspFftKernelComplexFwd3_L5(const float* src, float* dst) { complexKernel<Avx, forward, 3>(src, dst); }
void dspFftKernelComplexFwd3Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 3>(src, dst, factor);
}
// With eight lanes the four by four matrix is a single block: one column pass, one transposition
// of pairs and one row pass.
void dspFftKernelComplexFwd4_L5(const float* src, float* dst) { complexKernel<Avx, forward, 4>(src, dst); }
// Falls into the last branch of complexKernel, so the four result vectors are multiplied after the
// row pass.
void dspFftKernelComplexFwd4Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 4>(src, dst, factor);
}
void dspFftKernelComplexFwd5_L5(const float* src, float* dst) { complexKernel<Avx, forward, 5>(src, dst); }
// From 32 points on, the eight-lane path gives the factor to the column pass, and the row pass
// must not scale again.
void dspFftKernelComplexFwd5Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 5>(src, dst, factor);
}
// Eight rows by eight columns, in two blocks for either pass. Each column block holds two squares
// to transpose, one for the upper and one for the lower four rows.
void dspFftKernelComplexFwd6_L5(const float* src, float* dst) { complexKernel<Avx, forward, 6>(src, dst); }
void dspFftKernelComplexFwd6Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, forward, 6>(src, dst, factor);
}
void dspFftKernelComplexInv2_L5(const float* src, float* dst) { complexKernel<Avx, inverse, 2>(src, dst); }
void dspFftKernelComplexInv2Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, inverse, 2>(src, dst, factor);
}
// Differs from the forward function in the sense of its quarter and eighth turns; the order of
// loads and stores is the same.
void dspFftKernelComplexInv3_L5(const float* src, float* dst) { complexKernel<Avx, inverse, 3>(src, dst); }
void dspFftKernelComplexInv3Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, inverse, 3>(src, dst, factor);
}
void dspFftKernelComplexInv4_L5(const float* src, float* dst) { complexKernel<Avx, inverse, 4>(src, dst); }
void dspFftKernelComplexInv4Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, inverse, 4>(src, dst, factor);
}
// Four rows by eight columns make two blocks in the column pass but one in the row pass, since
// four rows fill one vector.
void dspFftKernelComplexInv5_L5(const float* src, float* dst) { complexKernel<Avx, inverse, 5>(src, dst); }
void dspFftKernelComplexInv5Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, inverse, 5>(src, dst, factor);
}
void dspFftKernelComplexInv6_L5(const float* src, float* dst) { complexKernel<Avx, inverse, 6>(src, dst); }
// A factor of 1/64 undoes the forward transform of 64 points. As a power of two it adds no
// rounding of its own, unless values get too small for a normal float.
void dspFftKernelComplexInv6Scaled_L5(const float* src, float* dst, float factor) {
    complexKernel<Avx, inverse, 6>(src, dst, factor);
}

// Complex rows have seven entries, real rows six, so code that picks an entry by order needs a
// separate limit for each kind.
const KernelBlock dspFftKernelsForward_L5{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L5, dspFftKernelRealFwd2_L5, dspFftKernelRealFwd3_L5,
              dspFftKernelRealFwd4_L5, dspFftKernelRealFwd5_L5},
             {dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealFwd2Scaled_L5,
              dspFftKernelRealFwd3Scaled_L5, dspFftKernelRealFwd4Scaled_L5, dspFftKernelRealFwd5Scaled_L5}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L5, dspFftKernelComplexFwd2_L5,
                 dspFftKernelComplexFwd3_L5, dspFftKernelComplexFwd4_L5, dspFftKernelComplexFwd5_L5,
                 dspFftKernelComplexFwd6_L5},
                {dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5, dspFftKernelComplexFwd2Scaled_L5,
                 dspFftKernelComplexFwd3Scaled_L5, dspFftKernelComplexFwd4Scaled_L5, dspFftKernelComplexFwd5Scaled_L5,
                 dspFftKernelComplexFwd6Scaled_L5}}};

// Orders 0 and 1 repeat the functions of the forward table; from order 2 on the entries are the
// inverse ones. The scaled row must list the same orders as the unscaled row, place by place.
const KernelBlock dspFftKernelsInverse_L5{
    .real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L5, dspFftKernelRealInv2_L5, dspFftKernelRealInv3_L5,
              dspFftKernelRealInv4_L5, dspFftKernelRealInv5_L5},
             {dspFftKernelReal0Scaled_L5, dspFftKernelReal1Scaled_L5, dspFftKernelRealInv2Scaled_L5,
              dspFftKernelRealInv3Scaled_L5, dspFftKernelRealInv4Scaled_L5, dspFftKernelRealInv5Scaled_L5}},
    .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L5, dspFftKernelComplexInv2_L5,
                 dspFftKernelComplexInv3_L5, dspFftKernelComplexInv4_L5, dspFftKernelComplexInv5_L5,
                 dspFftKernelComplexInv6_L5},
                {dspFftKernelComplex0Scaled_L5, dspFftKernelComplex1Scaled_L5, dspFftKernelComplexInv2Scaled_L5,
                 dspFftKernelComplexInv3Scaled_L5, dspFftKernelComplexInv4Scaled_L5, dspFftKernelComplexInv5Scaled_L5,
                 dspFftKernelComplexInv6Scaled_L5}}};

} // namespace dsp::fft
