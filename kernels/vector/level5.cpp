/*
 * Instantiates the vector operations for Level5 on AVX vectors. The level's cache limit of 0 turns
 * streaming off, so the complex product with a constant uses ordinary stores at every length.
 * Kernels pass as template arguments into wrappers that check the arrays first; the window
 * functions name theirs in place. Polar conversion runs the split magnitude and phase functions
 * one after the other.
 */
#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"
#include "kernels/vector/polar.h"
#include "kernels/vector/products.h"
#include "kernels/vector/windows.h"

namespace dsp {

using namespace vector;

constexpr auto& dspMulComplexConstKernel_L5 = multiplyByConstant<Level5>;
constexpr auto& dspMulComplexInPlaceKernel_L5 = multiplyInPlace<Level5>;
// Works on four-lane vectors, so a block is eight values; those before `dst` is aligned go one at
// a time.
constexpr auto& dspMagnitudeKernel_L5 = magnitudes<Level5>;
// Takes the square root directly, with no estimate, unlike the interleaved magnitudes.
constexpr auto& dspMagnitudeSplitKernel_L5 = splitMagnitudes<Level5>;
constexpr auto& dspPhaseSplitKernel_L5 = phases<Level5>;

DspStatus dspAddConstInPlace_L5(float value, float* srcDst, int32_t len) {
    return addConstInPlace<Level5>(value, srcDst, len);
}
DspStatus dspMulInPlace_L5(const float* src, float* srcDst, int32_t len) {
    return mulInPlace<Level5>(src, srcDst, len);
}
DspStatus dspMulConst_L5(const float* src, float value, float* dst, int32_t len) {
    return mulConst<Level5>(src, value, dst, len);
}
DspStatus dspMulConstInPlace_L5(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level5>(value, srcDst, len);
}
DspStatus dspAdd_L5(const float* src1, const float* src2, float* dst, int32_t len) {
    return add<Level5>(src1, src2, dst, len);
}

DspStatus dspMulComplexConst_L5(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    return mulComplexConst<dspMulComplexConstKernel_L5>(src, c, dst, len);
}
DspStatus dspMulPackedInPlace_L5(const float* src, float* srcDst, int32_t len) {
    return mulPackedInPlace<dspMulComplexInPlaceKernel_L5>(src, srcDst, len);
}

DspStatus dspMagnitude_L5(const DspComplex* src, float* dst, int32_t len) {
    return fromInterleaved<dspMagnitudeKernel_L5>(src, dst, len);
}
DspStatus dspMagnitudeSplit_L5(const float* re, const float* im, float* dst, int32_t len) {
    return fromSplit<dspMagnitudeSplitKernel_L5>(re, im, dst, len);
}
DspStatus dspPhaseSplit_L5(const float* re, const float* im, float* phase, int32_t len) {
    return fromSplit<dspPhaseSplitKernel_L5>(re, im, phase, len);
}
DspStatus dspCartToPolar_L5(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    return cartToPolar<dspMagnitudeSplit_L5, dspPhaseSplit_L5>(re, im, mag, phase, len);
}

// The weights come four at a time whatever the level's vector width, since the recurrence runs on
// pairs of doubles.
DspStatus dspWindowHann_L5(const float* src, float* dst, int32_t len) { return window<hann<Level5>>(src, dst, len); }
DspStatus dspWindowHamming_L5(const float* src, float* dst, int32_t len) {
    return window<hamming<Level5>>(src, dst, len);
}
DspStatus dspWindowBlackman_L5(const float* src, float* dst, int32_t len) {
    return window<blackman<Level5>>(src, dst, len, kBlackmanAlpha);
}
// Each weight is the sample's number times 2 / (len - 1), so rounding does not build up. Both ends
// are cleared at every length, even for infinite or NaN samples.
DspStatus dspWindowBartlett_L5(const float* src, float* dst, int32_t len) {
    return window<bartlett<Level5>>(src, dst, len);
}

} // namespace dsp
