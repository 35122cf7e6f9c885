/*
 * Instantiates arithmetic, complex products, magnitudes and phases for Level4, which is Level2
 * with its own zero and copy routines. Vector width, root estimates and the cache limit are
 * inherited, so a change to Level2 reaches these functions too. The complex and polar functions go
 * through wrappers that check the arrays, then run the kernel named at the top.
 */
#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"
#include "kernels/vector/polar.h"
#include "kernels/vector/products.h"

namespace dsp {

using namespace vector;

constexpr auto& dspMulComplexConstKernel_L4 = multiplyByConstant<Level4>;
constexpr auto& dspMulComplexInPlaceKernel_L4 = multiplyInPlace<Level4>;
// One zero, subnormal, infinite or NaN sum of squares makes its whole block of eight values use
// exact roots, so neighbours can affect the last bits.
constexpr auto& dspMagnitudeKernel_L4 = magnitudes<Level4>;
constexpr auto& dspMagnitudeSplitKernel_L4 = splitMagnitudes<Level4>;
constexpr auto& dspPhaseSplitKernel_L4 = phases<Level4>;

DspStatus dspAddConstInPlace_L4(float value, float* srcDst, int32_t len) {
    return addConstInPlace<Level4>(value, srcDst, len);
}
DspStatus dspMulConst_L4(const float* src, float value, float* dst, int32_t len) {
    return mulConst<Level4>(src, value, dst, len);
}
DspStatus dspMulConstInPlace_L4(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level4>(value, srcDst, len);
}

DspStatus dspMulComplexConst_L4(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    return mulComplexConst<dspMulComplexConstKernel_L4>(src, c, dst, len);
}
// `len` counts floats here, not complex values as in the function above.
DspStatus dspMulPackedInPlace_L4(const float* src, float* srcDst, int32_t len) {
    return mulPackedInPlace<dspMulComplexInPlaceKernel_L4>(src, srcDst, len);
}

DspStatus dspMagnitude_L4(const DspComplex* src, float* dst, int32_t len) {
    return fromInterleaved<dspMagnitudeKernel_L4>(src, dst, len);
}
DspStatus dspMagnitudeSplit_L4(const float* re, const float* im, float* dst, int32_t len) {
    return fromSplit<dspMagnitudeSplitKernel_L4>(re, im, dst, len);
}
DspStatus dspPhaseSplit_L4(const float* re, const float* im, float* phase, int32_t len) {
    return fromSplit<dspPhaseSplitKernel_L4>(re, im, phase, len);
}
DspStatus dspCartToPolar_L4(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    return cartToPolar<dspMagnitudeSplit_L4, dspPhaseSplit_L4>(re, im, mag, phase, len);
}

} // namespace dsp
