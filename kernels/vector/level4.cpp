#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"

namespace dsp {

using namespace vector;

DspStatus dspAddConstInPlace_L4(float value, float* srcDst, int32_t len) {
    return addConstInPlace<Level4>(value, srcDst, len);
}
DspStatus dspMulConst_L4(const float* src, float value, float* dst, int32_t len) {
    return mulConst<Level4>(src, value, dst, len);
}
DspStatus dspMulConstInPlace_L4(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level4>(value, srcDst, len);
}

} // namespace dsp
