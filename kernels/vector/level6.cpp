#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"

namespace dsp {

using namespace vector;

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

} // namespace dsp
