#include "kernels/vector/arithmetic.h"
#include "kernels/vector/bodies.h"

namespace dsp {

using namespace vector;

DspStatus dspMulConstInPlace_L3(float value, float* srcDst, int32_t len) {
    return mulConstInPlace<Level3>(value, srcDst, len);
}

} // namespace dsp
