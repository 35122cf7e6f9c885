// The baseline's kernels and passes by name, and its kernel tables.
#pragma once

#include "kernels/fft/real.h"
#include "kernels/vector/bodies.h"

namespace dsp::fft {
namespace {

using enum Direction;

// Up to order 1 a kernel is its own inverse.
inline constexpr auto dspFftKernelReal0_L0 = plainKernel<Sse::Quad, Kind::real, forward, 0>;
// Two points become their sum and difference: (3, 1) gives (4, 2), and a second pass gives (6, 2),
// twice the input. The same kernel thus serves both directions, with the factor left to scaling.
inline constexpr auto dspFftKernelReal1_L0 = plainKernel<Sse::Quad, Kind::real, forward, 1>;
// From order 2 on the directions need separate kernels, because the forward one turns real values
// into a spectrum and the inverse one has to read that spectrum.
inline constexpr auto dspFftKernelRealFwd2_L0 = plainKernel<Sse::Quad, Kind::real, forward, 2>;
inline constexpr auto dspFftKernelRealFwd3_L0 = plainKernel<Sse::Quad, Kind::real, forward, 3>;
inline constexpr auto dspFftKernelRealFwd4_L0 = plainKernel<Sse::Quad, Kind::real, forward, 4>;
// Order 5, or 32 points, is the largest order with a kernel in these lists.
inline constexpr auto dspFftKernelRealFwd5_L0 = plainKernel<Sse::Quad, Kind::real, forward, 5>;
// The inverse kernels start at order 2, as orders 0 and 1 are covered by the shared pair above.
// They are unscaled: a forward and an inverse pass together multiply the data by the number of
// points.
inline constexpr auto dspFftKernelRealInv2_L0 = plainKernel<Sse::Quad, Kind::real, inverse, 2>;
inline constexpr auto dspFftKernelRealInv3_L0 = plainKernel<Sse::Quad, Kind::real, inverse, 3>;
inline constexpr auto dspFftKernelRealInv4_L0 = plainKernel<Sse::Quad, Kind::real, inverse, 4>;
inline constexpr auto dspFftKernelRealInv5_L0 = plainKernel<Sse::Quad, Kind::real, inverse, 5>;

// The scaled kernels repeat the same set with a factor as third parameter. Sharing orders 0 and 1
// between the directions still works, because the factor comes with the call and is not part of
// the kernel.
inline constexpr auto dspFftKernelReal0Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, forward, 0>;
inline constexpr auto dspFftKernelReal1Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, forward, 1>;
inline constexpr auto dspFftKernelRealFwd2Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, forward, 2>;
inline constexpr auto dspFftKernelRealFwd3Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, forward, 3>;
inline constexpr auto dspFftKernelRealFwd4Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, forward, 4>;
inline constexpr auto dspFftKernelRealFwd5Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, forward, 5>;
// To undo an unscaled forward pass of order 2, this kernel needs the factor 1/4.
inline constexpr auto dspFftKernelRealInv2Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, inverse, 2>;
inline constexpr auto dspFftKernelRealInv3Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, inverse, 3>;
inline constexpr auto dspFftKernelRealInv4Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, inverse, 4>;
inline constexpr auto dspFftKernelRealInv5Scaled_L0 = scaledKernel<Sse::Quad, Kind::real, inverse, 5>;

// A single point is its own transform, so no direction is involved.
inline constexpr auto dspFftKernelComplex0_L0 = plainKernel<Sse::Quad, Kind::complex, forward, 0>;
// The only root of unity beside 1 is -1, which is the same for both signs of the exponent, so
// forward and inverse coincide.
inline constexpr auto dspFftKernelComplex1_L0 = plainKernel<Sse::Quad, Kind::complex, forward, 1>;
// With four points the roots i and -i appear, and they trade places between the directions. This
// is the first complex order that needs two kernels.
inline constexpr auto dspFftKernelComplexFwd2_L0 = plainKernel<Sse::Quad, Kind::complex, forward, 2>;
inline constexpr auto dspFftKernelComplexFwd3_L0 = plainKernel<Sse::Quad, Kind::complex, forward, 3>;
inline constexpr auto dspFftKernelComplexFwd4_L0 = plainKernel<Sse::Quad, Kind::complex, forward, 4>;
inline constexpr auto dspFftKernelComplexFwd5_L0 = plainKernel<Sse::Quad, Kind::complex, forward, 5>;
// The inverse uses the conjugate roots of its forward counterpart.
inline constexpr auto dspFftKernelComplexInv2_L0 = plainKernel<Sse::Quad, Kind::complex, inverse, 2>;
inline constexpr auto dspFftKernelComplexInv3_L0 = plainKernel<Sse::Quad, Kind::complex, inverse, 3>;
inline constexpr auto dspFftKernelComplexInv4_L0 = plainKernel<Sse::Quad, Kind::complex, inverse, 4>;
inline constexpr auto dspFftKernelComplexInv5_L0 = plainKernel<Sse::Quad, Kind::complex, inverse, 5>;

// As with the real kernels, one scaled version of orders 0 and 1 is entered in both directions.
inline constexpr auto dspFftKernelComplex0Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, forward, 0>;
inline constexpr auto dspFftKernelComplex1Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, forward, 1>;
// The factor is applied within the kernel, so no separate scaling pass over the result is needed.
inline constexpr auto dspFftKernelComplexFwd2Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, forward, 2>;
inline constexpr auto dspFftKernelComplexFwd3Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, forward, 3>;
inline constexpr auto dspFftKernelComplexFwd4Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, forward, 4>;
inline constexpr auto dspFftKernelComplexFwd5Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, forward, 5>;
// The counterparts of the scaled forward kernels, again from order 2 to 5.
inline constexpr auto dspFftKernelComplexInv2Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, inverse, 2>;
inline constexpr auto dspFftKernelComplexInv3Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, inverse, 3>;
inline constexpr auto dspFftKernelComplexInv4Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, inverse, 4>;
inline constexpr auto dspFftKernelComplexInv5Scaled_L0 = scaledKernel<Sse::Quad, Kind::complex, inverse, 5>;

// The place in each list is the order, and the plain list comes before the scaled one, as in
// KernelFamily. A scaled real inverse of order 3 is therefore inverse.real.scaled[3], which is
// dspFftKernelRealInv3Scaled_L0. The inverse lists begin with the shared kernels of orders 0 and
// 1. The compiler does not notice swapped entries, as all kernels of a list have the same type,
// and a slot left without an entry would be null.
inline constexpr KernelTable dspFftKernelTable{
    .forward = {.real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealFwd2_L0, dspFftKernelRealFwd3_L0,
                          dspFftKernelRealFwd4_L0, dspFftKernelRealFwd5_L0},
                         {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealFwd2Scaled_L0,
                          dspFftKernelRealFwd3Scaled_L0, dspFftKernelRealFwd4Scaled_L0, dspFftKernelRealFwd5Scaled_L0}},
                .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexFwd2_L0,
                             dspFftKernelComplexFwd3_L0, dspFftKernelComplexFwd4_L0, dspFftKernelComplexFwd5_L0},
                            {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0,
                             dspFftKernelComplexFwd2Scaled_L0, dspFftKernelComplexFwd3Scaled_L0,
                             dspFftKernelComplexFwd4Scaled_L0, dspFftKernelComplexFwd5Scaled_L0}}},
    .inverse = {.real = {{dspFftKernelReal0_L0, dspFftKernelReal1_L0, dspFftKernelRealInv2_L0, dspFftKernelRealInv3_L0,
                          dspFftKernelRealInv4_L0, dspFftKernelRealInv5_L0},
                         {dspFftKernelReal0Scaled_L0, dspFftKernelReal1Scaled_L0, dspFftKernelRealInv2Scaled_L0,
                          dspFftKernelRealInv3Scaled_L0, dspFftKernelRealInv4Scaled_L0, dspFftKernelRealInv5Scaled_L0}},
                .complex = {{dspFftKernelComplex0_L0, dspFftKernelComplex1_L0, dspFftKernelComplexInv2_L0,
                             dspFftKernelComplexInv3_L0, dspFftKernelComplexInv4_L0, dspFftKernelComplexInv5_L0},
                            {dspFftKernelComplex0Scaled_L0, dspFftKernelComplex1Scaled_L0,
                             dspFftKernelComplexInv2Scaled_L0, dspFftKernelComplexInv3Scaled_L0,
                             dspFftKernelComplexInv4Scaled_L0, dspFftKernelComplexInv5Scaled_L0}}}};
// A second name for the same object, not a copy, so a change to the table shows under both names.
inline constexpr const KernelTable& dspFftKernelTablePacked = dspFftKernelTable;

// Bundles what a transform template needs from a level: the vector types inherited from Sse, the
// scaling routine and the kernels. Everything is static and known at compile time, so the type is
// passed as a template argument and no object is needed.
struct Level0 : Sse {
    static constexpr auto& scale = dspMulConstInPlace_L0;
    static constexpr const KernelTable& kernels = dspFftKernelTable;
    // Kept apart from `kernels` so that templates can ask for either; at this level both lead to
    // the same table.
    static constexpr const KernelTable& packedKernels = dspFftKernelTablePacked;
};

// Depends only on the vector type, so Sse::Quad is enough as argument.
inline constexpr auto dspFftCoreForward_L0 = coreTransform<Sse::Quad, forward>;
inline constexpr auto dspFftCoreInverse_L0 = coreTransform<Sse::Quad, inverse>;
// Takes the whole level, which gives it access to the kernel tables and the scaling routine
// besides the vectors.
inline constexpr auto dspFftBlockedForward_L0 = blockedTransform<Level0, forward>;
inline constexpr auto dspFftBlockedInverse_L0 = blockedTransform<Level0, inverse>;
// Like the core, this takes just the vector type and the direction.
inline constexpr auto dspFftBlockedForwardLevel_L0 = blockedLevel<Sse::Quad, forward>;
inline constexpr auto dspFftBlockedInverseLevel_L0 = blockedLevel<Sse::Quad, inverse>;
// The directions are two separate templates here, not one template with a direction argument.
inline constexpr auto dspFftRecombineForward_L0 = recombineForward<Sse::Quad>;
inline constexpr auto dspFftRecombineInverse_L0 = recombineInverse<Sse::Quad>;

} // namespace
} // namespace dsp::fft
