/*
 * Instantiates the FIR templates for Level6, which keeps the record shapes of Level5 and swaps in
 * the fused multiply-add vector and its own library bodies. Size, init and the setters run the
 * same steps as at Level5, and filter again gets two direct kernels and the overlap-save path.
 */
#include "kernels/fir/bodies.h"
#include "kernels/fir/direct.h"
#include "kernels/fir/filter.h"
#include "kernels/fir/setup.h"

namespace dsp {

using namespace fir;

// A fused multiply-add rounds once instead of twice, so outputs can differ from Level5 in the last
// bits.
constexpr auto& dspFirDirectKernel_L6 = diagonalRowsKernel<Level6>;
constexpr auto& dspFirDirectKernelReplicated_L6 = replicatedKernel<Level6>;
constexpr auto& dspFirFilterFft_L6 = filterByFft<Level6>;
constexpr auto& dspFirStateSizeImpl_L6 = stateSize<Level6>;
constexpr auto& dspFirInitImpl_L6 = init<Level6>;
constexpr auto& dspFirSetTapsImpl_L6 = setTaps<Level6>;

DspStatus dspFirStateSize_L6(int32_t tapsLen, int32_t* size) { return dspFirStateSizeImpl_L6(tapsLen, size); }
DspStatus dspFirInit_L6(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    return dspFirInitImpl_L6(state, taps, tapsLen, dly, buffer);
}
DspStatus dspFirFilter_L6(const float* src, float* dst, int32_t len, FirState* state) {
    return filter<Level6, byTapCount<dspFirDirectKernel_L6, dspFirDirectKernelReplicated_L6>, dspFirFilterFft_L6>(
        src, dst, len, state);
}
DspStatus dspFirSetDelayLine_L6(FirState* state, const float* dly) { return setDelayLine<Level6>(state, dly); }
DspStatus dspFirSetTaps_L6(const float* taps, FirState* state) { return dspFirSetTapsImpl_L6(taps, state); }

} // namespace dsp
