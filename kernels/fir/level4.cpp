/*
 * Instantiates the FIR templates for Level4, which shares the record shapes of Level2 but calls
 * its own memory, vector and transform bodies. The four-row kernel is the same template as at
 * Level2 with another way of adding across a vector. As before, filter chooses between the direct
 * form and overlap-save for each call.
 */
#include "kernels/fir/bodies.h"
#include "kernels/fir/direct.h"
#include "kernels/fir/filter.h"
#include "kernels/fir/setup.h"

namespace dsp {

using namespace fir;

// The summing step is a template argument, so a change to shiftedRowsKernel itself also reaches
// Level2.
constexpr auto& dspFirDirectKernel_L4 = shiftedRowsKernel<Level4, addAcrossByShuffles>;
constexpr auto& dspFirFilterFft_L4 = filterByFft<Level4>;
constexpr auto& dspFirStateSizeImpl_L4 = stateSize<Level4>;
constexpr auto& dspFirInitImpl_L4 = init<Level4>;
constexpr auto& dspFirSetTapsImpl_L4 = setTaps<Level4>;

DspStatus dspFirStateSize_L4(int32_t tapsLen, int32_t* size) { return dspFirStateSizeImpl_L4(tapsLen, size); }
DspStatus dspFirInit_L4(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    return dspFirInitImpl_L4(state, taps, tapsLen, dly, buffer);
}
DspStatus dspFirFilter_L4(const float* src, float* dst, int32_t len, FirState* state) {
    return filter<Level4, byTapCount<dspFirDirectKernel_L4, replicatedKernel<Level4>>, dspFirFilterFft_L4>(src, dst,
                                                                                                           len, state);
}
DspStatus dspFirSetDelayLine_L4(FirState* state, const float* dly) { return setDelayLine<Level4>(state, dly); }
DspStatus dspFirSetTaps_L4(const float* taps, FirState* state) { return dspFirSetTapsImpl_L4(taps, state); }

} // namespace dsp
