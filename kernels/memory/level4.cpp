/*
 * Builds level 4's memory operations from the shared templates, with the same checking wrappers
 * around each kernel and unchecked wide fills. Copy and move part ways here, because only copy may
 * choose its direction for speed.
 */
#include "kernels/memory/bodies.h"
#include "kernels/memory/copy.h"
#include "kernels/memory/fill.h"

namespace dsp {

using namespace memory;

constexpr auto& dspFillKernel_L4 = fill<Level4, uint32_t>;
constexpr auto& dspZeroKernel_L4 = zero<Level4>;
constexpr auto& dspCopyKernel_L4 = copy<Level4>;
// Chooses its direction from the addresses alone, since overlapping arrays would be corrupted by
// the wrong one. It neither streams nor looks at page offsets.
constexpr auto& dspMoveKernel_L4 = move<Level4>;

DspStatus dspFill_L4(float value, float* dst, int32_t len) { return fillFloats<dspFillKernel_L4>(value, dst, len); }
DspStatus dspZero_L4(float* dst, int32_t len) { return zeroElements<dspZeroKernel_L4>(dst, len); }
DspStatus dspCopy_L4(const float* src, float* dst, int32_t len) {
    return transferElements<dspCopyKernel_L4>(src, dst, len);
}
DspStatus dspMove_L4(const float* src, float* dst, int32_t len) {
    return transferElements<dspMoveKernel_L4>(src, dst, len);
}
DspStatus dspZeroBytes_L4(void* dst, int32_t bytes) { return zeroElements<dspZeroKernel_L4>(dst, bytes); }
DspStatus dspCopyBytes_L4(const void* src, void* dst, int32_t bytes) {
    return transferElements<dspCopyKernel_L4>(src, dst, bytes);
}

void dspFill64Kernel_L4(uint64_t pattern, void* dst, size_t count) { fill<Level4>(pattern, dst, count); }
void dspFill128Kernel_L4(Bits128 pattern, void* dst, size_t count) { fill<Level4>(pattern, dst, count); }

} // namespace dsp
