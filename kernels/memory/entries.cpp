/*
 * Sends the public fill and copy to the body that selectedBody picks from a constant table, which
 * lists bodies for levels 0, 2, 4, 5 and 6.
 */
#include "kernels/memory/bodies.h"
#include "kernels/runtime/dispatch.h"

using namespace dsp;

DspStatus dspFill(float value, float* dst, int32_t len) {
    static constexpr auto table = dispatchTable(dspFill_L0, dspFill_L2, dspFill_L4, dspFill_L5, dspFill_L6);
    return selectedBody(table)(value, dst, len);
}

DspStatus dspCopy(const float* src, float* dst, int32_t len) {
    static constexpr auto table = dispatchTable(dspCopy_L0, dspCopy_L2, dspCopy_L4, dspCopy_L5, dspCopy_L6);
    return selectedBody(table)(src, dst, len);
}
