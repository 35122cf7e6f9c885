/*
 * Instantiates the vector operations for Level0 on SSE vectors: arithmetic, complex products,
 * magnitudes, phases and windows. The references name kernel instantiations, which then serve as
 * template arguments to wrappers that check the arrays and run the kernel only if the check
 * succeeds. The plain arithmetic templates take the level itself instead. Conversion to polar form
 * chains the finished split functions, so each of them checks its own arrays.
 */
#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"
#include "kernels/vector/polar.h"
#include "kernels/vector/products.h"
#include "kernels/vector/windows.h"

namespace dsp {

using namespace vector;

constexpr auto& dspMulComplexConstKernel_L0 = multiplyByConstant<Level0>;
constexpr auto& dspMulComplexInPlaceKernel_L0 = multiplyInPlace<Level0>;
constexpr auto& dspMagnitudeKernel_L0 = magnitudes<Level0>;
constexpr auto& dspMagnitudeSplitKernel_L0 = splitMagnitudes<Level0>;
constexpr auto& dspAtan2Core_L0 = phaseOf<Level0::Vector>;
// Built from the two parts that `phases` joins, so it runs the same loop over the same phase
// function.
constexpr auto& dspPhaseSplitKernel_L0 = mapSplit<Level0::Vector, dspAtan2Core_L0>;
constexpr auto& dspWindowHannKernel_L0 = hann<Level0>;
constexpr auto& dspWindowHammingKernel_L0 = hamming<Level0>;
constexpr auto& dspWindowBlackmanKernel_L0 = blackman<Level0>;
constexpr auto& dspWindowBartlettKernel_L0 = bartlett<Level0>;

DspStatus dspAddConstInPlace_L0(float value, float* srcDst, int32_t len) {
    return addConstInPlace<Level0>(value, srcDst, len);
}
DspStatus dspMulInPlace_L0(const float* src, float* srcDst, int32_t len) {
    return mulInPlace<Level0>(src, srcDst, len);
}
DspStatus dspMulConst_L0(const float* src, float value, float* dst, int32_t len) {
    return mulConst<Level0>(src, value, dst, len);
}
DspStatus dspMulConstInPlace_L0(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level0>(value, srcDst, len);
}
DspStatus dspAdd_L0(const float* src1, const float* src2, float* dst, int32_t len) {
    return add<Level0>(src1, src2, dst, len);
}

DspStatus dspMulComplexConst_L0(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    return mulComplexConst<dspMulComplexConstKernel_L0>(src, c, dst, len);
}
DspStatus dspMulPackedInPlace_L0(const float* src, float* srcDst, int32_t len) {
    return mulPackedInPlace<dspMulComplexInPlaceKernel_L0>(src, srcDst, len);
}

DspStatus dspMagnitude_L0(const DspComplex* src, float* dst, int32_t len) {
    return fromInterleaved<dspMagnitudeKernel_L0>(src, dst, len);
}
DspStatus dspMagnitudeSplit_L0(const float* re, const float* im, float* dst, int32_t len) {
    return fromSplit<dspMagnitudeSplitKernel_L0>(re, im, dst, len);
}
DspStatus dspPhaseSplit_L0(const float* re, const float* im, float* phase, int32_t len) {
    return fromSplit<dspPhaseSplitKernel_L0>(re, im, phase, len);
}
// Writes all magnitudes before the phase pass reads `re` and `im` again, so `mag` must not overlap
// either input.
DspStatus dspCartToPolar_L0(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    return cartToPolar<dspMagnitudeSplit_L0, dspPhaseSplit_L0>(re, im, mag, phase, len);
}

// Lengths 1 and 2 are checked as if they were zero, here and in the windows below. For 5 samples
// the weights are 0, 0.5, 1, 0.5, 0.
DspStatus dspWindowHann_L0(const float* src, float* dst, int32_t len) {
    return window<dspWindowHannKernel_L0>(src, dst, len);
}
DspStatus dspWindowHamming_L0(const float* src, float* dst, int32_t len) {
    return window<dspWindowHammingKernel_L0>(src, dst, len);
}
DspStatus dspWindowBlackmanAlpha_L0(const float* src, float* dst, int32_t len, float alpha) {
    return window<dspWindowBlackmanKernel_L0>(src, dst, len, alpha);
}
// With alpha -0.16 the weight peaks at 0.34 + 0.5 + 0.16 = 1, and both ends are set to zero.
DspStatus dspWindowBlackman_L0(const float* src, float* dst, int32_t len) {
    return dspWindowBlackmanAlpha_L0(src, dst, len, kBlackmanAlpha);
}
// Adds up steps of 2 / (len - 1). The ends are cleared only at length 3; otherwise they are
// multiplied by a zero weight.
DspStatus dspWindowBartlett_L0(const float* src, float* dst, int32_t len) {
    return window<dspWindowBartlettKernel_L0>(src, dst, len);
}

} // namespace dsp
