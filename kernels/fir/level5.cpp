/*
 * Instantiates the FIR templates for Level5, where the taps lie in diagonal rows of eight and as
 * replicated vectors. Init writes both forms, the direct path is given a kernel for each, and long
 * calls of long filters go through the spectrum instead.
 */
#include "kernels/fir/bodies.h"
#include "kernels/fir/direct.h"
#include "kernels/fir/filter.h"
#include "kernels/fir/setup.h"

namespace dsp {

using namespace fir;

// Relies on the DiagonalRows shape that Level5 names as TapRows; changing one without the other
// would make the kernel read misplaced taps.
constexpr auto& dspFirDirectKernel_L5 = diagonalRowsKernel<Level5>;
constexpr auto& dspFirDirectKernelReplicated_L5 = replicatedKernel<Level5>;
constexpr auto& dspFirFilterFft_L5 = filterByFft<Level5>;
constexpr auto& dspFirStateSizeImpl_L5 = stateSize<Level5>;
constexpr auto& dspFirInitImpl_L5 = init<Level5>;
constexpr auto& dspFirSetTapsImpl_L5 = setTaps<Level5>;

DspStatus dspFirStateSize_L5(int32_t tapsLen, int32_t* size) { return dspFirStateSizeImpl_L5(tapsLen, size); }
DspStatus dspFirInit_L5(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    return dspFirInitImpl_L5(state, taps, tapsLen, dly, buffer);
}
DspStatus dspFirFilter_L5(const float* src, float* dst, int32_t len, FirState* state) {
    return filter<Level5, byTapCount<dspFirDirectKernel_L5, dspFirDirectKernelReplicated_L5>, dspFirFilterFft_L5>(
        src, dst, len, state);
}
DspStatus dspFirSetDelayLine_L5(FirState* state, const float* dly) { return setDelayLine<Level5>(state, dly); }
DspStatus dspFirSetTaps_L5(const float* taps, FirState* state) { return dspFirSetTapsImpl_L5(taps, state); }

} // namespace dsp
