/*
 * Instantiates the vector operations for Level6 on AVX vectors with fused multiply-add.
 * Interleaved magnitudes use the full vector width and a second-order root refinement, split ones
 * the direct square root. The in-place complex product borrows Level5's kernel. Wrappers check the
 * arrays, then call the kernel given as template argument; the cache limit of 0 keeps the complex
 * product with a constant from streaming.
 */
#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"
#include "kernels/vector/polar.h"
#include "kernels/vector/products.h"
#include "kernels/vector/windows.h"

namespace dsp {

using namespace vector;

constexpr auto& dspMulComplexConstKernel_L6 = multiplyByConstant<Level6>;
// The last bits can therefore differ from those of `dspMulComplexConst_L6` for the same factors.
constexpr auto& dspMulComplexInPlaceKernel_L6 = multiplyInPlace<Level5>; // not fused
constexpr auto& dspMagnitudeTailKernel_L6 = magnitudeTail<Level6>;
// The control word is restored whole, sticky flags included, so exceptions raised inside the
// kernel leave no trace for the caller. The split kernels run under the caller's own masks.
constexpr auto& dspMagnitudeKernel_L6 = withExceptionsMasked<magnitudes<Level6, dspMagnitudeTailKernel_L6>>;
constexpr auto& dspMagnitudeSplitKernel_L6 = splitMagnitudes<Level6>;
constexpr auto& dspPhaseSplitKernel_L6 = phases<Level6>;

DspStatus dspAddConstInPlace_L6(float value, float* srcDst, int32_t len) {
    return addConstInPlace<Level6>(value, srcDst, len);
}
DspStatus dspMulInPlace_L6(const float* src, float* srcDst, int32_t len) {
    return mulInPlace<Level6>(src, srcDst, len);
}
DspStatus dspMulConst_L6(const float* src, float value, float* dst, int32_t len) {
    return mulConst<Level6>(src, value, dst, len);
}
DspStatus dspMulConstInPlace_L6(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level6>(value, srcDst, len);
}
DspStatus dspAdd_L6(const float* src1, const float* src2, float* dst, int32_t len) {
    return add<Level6>(src1, src2, dst, len);
}

DspStatus dspMulComplexConst_L6(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    return mulComplexConst<dspMulComplexConstKernel_L6>(src, c, dst, len);
}
DspStatus dspMulPackedInPlace_L6(const float* src, float* srcDst, int32_t len) {
    return mulPackedInPlace<dspMulComplexInPlaceKernel_L6>(src, srcDst, len);
}

// The values before `dst` is aligned go through the tail kernel in one call, not one by one.
DspStatus dspMagnitude_L6(const DspComplex* src, float* dst, int32_t len) {
    return fromInterleaved<dspMagnitudeKernel_L6>(src, dst, len);
}
DspStatus dspMagnitudeSplit_L6(const float* re, const float* im, float* dst, int32_t len) {
    return fromSplit<dspMagnitudeSplitKernel_L6>(re, im, dst, len);
}
DspStatus dspPhaseSplit_L6(const float* re, const float* im, float* phase, int32_t len) {
    return fromSplit<dspPhaseSplitKernel_L6>(re, im, phase, len);
}
DspStatus dspCartToPolar_L6(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    return cartToPolar<dspMagnitudeSplit_L6, dspPhaseSplit_L6>(re, im, mag, phase, len);
}

DspStatus dspWindowHann_L6(const float* src, float* dst, int32_t len) { return window<hann<Level6>>(src, dst, len); }
DspStatus dspWindowHamming_L6(const float* src, float* dst, int32_t len) {
    return window<hamming<Level6>>(src, dst, len);
}
DspStatus dspWindowBlackman_L6(const float* src, float* dst, int32_t len) {
    return window<blackman<Level6>>(src, dst, len, kBlackmanAlpha);
}
// For 5 samples the step is 0.5: weights 0 and 0.5 serve both halves, and the middle sample is
// copied unchanged.
DspStatus dspWindowBartlett_L6(const float* src, float* dst, int32_t len) {
    return window<bartlett<Level6>>(src, dst, len);
}

} // namespace dsp
