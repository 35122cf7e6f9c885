/*
 * Sends the five public FIR calls to the body that selectedBody picks from a table. The tables
 * share one order, L0, L2, L4, L5, L6, and arguments pass through unchanged, so null and length
 * checks are left to the bodies. A caller asks for the size first, hands init a buffer of that
 * many bytes, and only then filters or replaces taps and history.
 */
#include "kernels/fir/bodies.h"
#include "kernels/runtime/dispatch.h"

using namespace dsp;

DspStatus dspFirStateSize(int32_t tapsLen, int32_t* size) {
    static constexpr auto table = dispatchTable(dspFirStateSize_L0, dspFirStateSize_L2, dspFirStateSize_L4,
                                                dspFirStateSize_L5, dspFirStateSize_L6);
    return selectedBody(table)(tapsLen, size);
}

DspStatus dspFirInit(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    static constexpr auto table =
        dispatchTable(dspFirInit_L0, dspFirInit_L2, dspFirInit_L4, dspFirInit_L5, dspFirInit_L6);
    return selectedBody(table)(state, taps, tapsLen, dly, buffer);
}

DspStatus dspFirFilter(const float* src, float* dst, int32_t len, FirState* state) {
    static constexpr auto table =
        dispatchTable(dspFirFilter_L0, dspFirFilter_L2, dspFirFilter_L4, dspFirFilter_L5, dspFirFilter_L6);
    // The state must come from the same level's init: L5, for example, keeps its taps in other
    // rows than L2.
    return selectedBody(table)(src, dst, len, state);
}

DspStatus dspFirSetDelayLine(FirState* state, const float* dly) {
    static constexpr auto table = dispatchTable(dspFirSetDelayLine_L0, dspFirSetDelayLine_L2, dspFirSetDelayLine_L4,
                                                dspFirSetDelayLine_L5, dspFirSetDelayLine_L6);
    return selectedBody(table)(state, dly);
}

DspStatus dspFirSetTaps(const float* taps, FirState* state) {
    static constexpr auto table =
        dispatchTable(dspFirSetTaps_L0, dspFirSetTaps_L2, dspFirSetTaps_L4, dspFirSetTaps_L5, dspFirSetTaps_L6);
    return selectedBody(table)(taps, state);
}
