#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"

namespace dsp {

using namespace vector;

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

} // namespace dsp
