/*
 * Instantiates two multiplications by a constant for Level3, which adds nothing to Level2, so the
 * complex one starts streaming at the same length.
 */
#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"
#include "kernels/vector/products.h"

namespace dsp {

using namespace vector;

constexpr auto& dspMulComplexConstKernel_L3 = multiplyByConstant<Level3>;

DspStatus dspMulConstInPlace_L3(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level3>(value, srcDst, len);
}

DspStatus dspMulComplexConst_L3(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    return mulComplexConst<dspMulComplexConstKernel_L3>(src, c, dst, len);
}

} // namespace dsp
