/*
 * Instantiates the FIR templates for Level2, which adds a direct kernel over four shifted rows of
 * taps to the replicated one. Init stores the taps in both forms, and filter hands calls to the
 * direct form or to overlap-save by their length and the state's fftLen.
 */
#include "kernels/fir/bodies.h"
#include "kernels/fir/direct.h"
#include "kernels/fir/filter.h"
#include "kernels/fir/setup.h"

namespace dsp {

using namespace fir;

constexpr auto& dspFirDirectKernel_L2 = shiftedRowsKernel<Level2, addAcrossHorizontally>;
// The transforms behind this path are the L3 ones, as Level2 names them.
constexpr auto& dspFirFilterFft_L2 = filterByFft<Level2>;
constexpr auto& dspFirStateSizeImpl_L2 = stateSize<Level2>;
constexpr auto& dspFirInitImpl_L2 = init<Level2>;
constexpr auto& dspFirSetTapsImpl_L2 = setTaps<Level2>;

DspStatus dspFirStateSize_L2(int32_t tapsLen, int32_t* size) { return dspFirStateSizeImpl_L2(tapsLen, size); }
DspStatus dspFirInit_L2(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    return dspFirInitImpl_L2(state, taps, tapsLen, dly, buffer);
}
DspStatus dspFirFilter_L2(const float* src, float* dst, int32_t len, FirState* state) {
    // Both kernels can run on any state, because storeDirectTaps fills both copies of the taps.
    return filter<Level2, byTapCount<dspFirDirectKernel_L2, replicatedKernel<Level2>>, dspFirFilterFft_L2>(src, dst,
                                                                                                           len, state);
}
DspStatus dspFirSetDelayLine_L2(FirState* state, const float* dly) { return setDelayLine<Level2>(state, dly); }
DspStatus dspFirSetTaps_L2(const float* taps, FirState* state) { return dspFirSetTapsImpl_L2(taps, state); }

} // namespace dsp
