#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"

namespace dsp {

using namespace vector;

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

} // namespace dsp
