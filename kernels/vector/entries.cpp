#include "kernels/runtime/dispatch.h"
#include "kernels/vector/bodies.h"

using namespace dsp;

DspStatus dspAddConstInPlace(float value, float* srcDst, int32_t len) {
    static constexpr DspDispatchTable<decltype(dspAddConstInPlace)> table{
        dspAddConstInPlace_L0, dspAddConstInPlace_L0, dspAddConstInPlace_L2, dspAddConstInPlace_L2,
        dspAddConstInPlace_L4, dspAddConstInPlace_L5, dspAddConstInPlace_L6};
    return selectedBody(table)(value, srcDst, len);
}

DspStatus dspMulInPlace(const float* src, float* srcDst, int32_t len) {
    static constexpr DspDispatchTable<decltype(dspMulInPlace)> table{
        dspMulInPlace_L0, dspMulInPlace_L0, dspMulInPlace_L2, dspMulInPlace_L2,
        dspMulInPlace_L0, dspMulInPlace_L5, dspMulInPlace_L6};
    return selectedBody(table)(src, srcDst, len);
}

DspStatus dspMulConst(const float* src, float value, float* dst, int32_t len) {
    static constexpr DspDispatchTable<decltype(dspMulConst)> table{
        dspMulConst_L0, dspMulConst_L0, dspMulConst_L2, dspMulConst_L2, dspMulConst_L4, dspMulConst_L5, dspMulConst_L6};
    return selectedBody(table)(src, value, dst, len);
}

DspStatus dspMulConstInPlace(float value, float* srcDst, int32_t len) {
    static constexpr DspDispatchTable<decltype(dspMulConstInPlace)> table{
        dspMulConstInPlace_L0, dspMulConstInPlace_L0, dspMulConstInPlace_L2, dspMulConstInPlace_L3,
        dspMulConstInPlace_L4, dspMulConstInPlace_L5, dspMulConstInPlace_L6};
    return selectedBody(table)(value, srcDst, len);
}

DspStatus dspAdd(const float* src1, const float* src2, float* dst, int32_t len) {
    static constexpr DspDispatchTable<decltype(dspAdd)> table{dspAdd_L0, dspAdd_L0, dspAdd_L2, dspAdd_L2,
                                                              dspAdd_L2, dspAdd_L5, dspAdd_L6};
    return selectedBody(table)(src1, src2, dst, len);
}
