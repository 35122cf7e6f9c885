/*
 * Instantiates the FIR templates for Level0, whose direct form is given the replicated taps kernel
 * alone. Size, init, filter and the setters share the Level0 shapes, so the offsets written by
 * init are those the filter reads. The templates have internal linkage, so this file's
 * instantiations are not merged with another level's.
 */
#include "kernels/fir/bodies.h"
#include "kernels/fir/direct.h"
#include "kernels/fir/filter.h"
#include "kernels/fir/setup.h"

namespace dsp {

using namespace fir;

constexpr auto& dspFirDirectKernel_L0 = replicatedKernel<Level0>;
constexpr auto& dspFirFilterFft_L0 = filterByFft<Level0>;
constexpr auto& dspFirStateSizeImpl_L0 = stateSize<Level0>;
constexpr auto& dspFirInitImpl_L0 = init<Level0>;
constexpr auto& dspFirSetTapsImpl_L0 = setTaps<Level0>;

DspStatus dspFirStateSize_L0(int32_t tapsLen, int32_t* size) { return dspFirStateSizeImpl_L0(tapsLen, size); }
DspStatus dspFirInit_L0(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    return dspFirInitImpl_L0(state, taps, tapsLen, dly, buffer);
}
DspStatus dspFirFilter_L0(const float* src, float* dst, int32_t len, FirState* state) {
    // filter takes the FFT path for calls of 512 samples or more on states with a spectrum.
    return filter<Level0, byReplicatedTaps<dspFirDirectKernel_L0>, dspFirFilterFft_L0>(src, dst, len, state);
}
DspStatus dspFirSetDelayLine_L0(FirState* state, const float* dly) { return setDelayLine<Level0>(state, dly); }
DspStatus dspFirSetTaps_L0(const float* taps, FirState* state) { return dspFirSetTapsImpl_L0(taps, state); }

} // namespace dsp
