#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"

namespace dsp {

using namespace vector;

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

} // namespace dsp
