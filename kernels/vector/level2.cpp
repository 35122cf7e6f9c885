/*
 * Instantiates arithmetic, complex products, magnitudes and phases for Level2. The level inherits
 * Level0's SSE vectors and its choices for roots, and differs in its zero and copy routines and in
 * a cache limit twice as large. Kernels are named first, then handed to wrappers that check the
 * arrays before running them.
 */
#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"
#include "kernels/vector/polar.h"
#include "kernels/vector/products.h"

namespace dsp {

using namespace vector;

// Streams past the caches above 1048576 / (2 * 4) = 131072 floats, or 65536 complex values,
// provided source and destination align together.
constexpr auto& dspMulComplexConstKernel_L2 = multiplyByConstant<Level2>;
constexpr auto& dspMulComplexInPlaceKernel_L2 = multiplyInPlace<Level2>;
constexpr auto& dspMagnitudeKernel_L2 = magnitudes<Level2>;
// A zero sum of squares comes out as zero from the mask alone, so zeros by themselves do not call
// for the exact root.
constexpr auto& dspMagnitudeSplitKernel_L2 = splitMagnitudes<Level2>;
constexpr auto& dspPhaseSplitKernel_L2 = phases<Level2>;

DspStatus dspAddConstInPlace_L2(float value, float* srcDst, int32_t len) {
    return addConstInPlace<Level2>(value, srcDst, len);
}
DspStatus dspMulInPlace_L2(const float* src, float* srcDst, int32_t len) {
    return mulInPlace<Level2>(src, srcDst, len);
}
DspStatus dspMulConst_L2(const float* src, float value, float* dst, int32_t len) {
    return mulConst<Level2>(src, value, dst, len);
}
DspStatus dspMulConstInPlace_L2(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level2>(value, srcDst, len);
}
DspStatus dspAdd_L2(const float* src1, const float* src2, float* dst, int32_t len) {
    return add<Level2>(src1, src2, dst, len);
}

DspStatus dspMulComplexConst_L2(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    return mulComplexConst<dspMulComplexConstKernel_L2>(src, c, dst, len);
}
DspStatus dspMulPackedInPlace_L2(const float* src, float* srcDst, int32_t len) {
    return mulPackedInPlace<dspMulComplexInPlaceKernel_L2>(src, srcDst, len);
}

DspStatus dspMagnitude_L2(const DspComplex* src, float* dst, int32_t len) {
    return fromInterleaved<dspMagnitudeKernel_L2>(src, dst, len);
}
DspStatus dspMagnitudeSplit_L2(const float* re, const float* im, float* dst, int32_t len) {
    return fromSplit<dspMagnitudeSplitKernel_L2>(re, im, dst, len);
}
DspStatus dspPhaseSplit_L2(const float* re, const float* im, float* phase, int32_t len) {
    return fromSplit<dspPhaseSplitKernel_L2>(re, im, phase, len);
}
// The phase pass runs even if the magnitude pass fails; if both fail, the magnitude's status is
// returned.
DspStatus dspCartToPolar_L2(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    return cartToPolar<dspMagnitudeSplit_L2, dspPhaseSplit_L2>(re, im, mag, phase, len);
}

} // namespace dsp
