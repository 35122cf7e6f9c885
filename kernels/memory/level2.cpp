/*
 * Builds level 2's memory operations, and level 3's byte operations, from the shared templates.
 * The wrappers check the arrays before calling the kernel named in their template argument.
 * Clearing uses one kernel throughout, but copying floats and copying bytes at level 2 use
 * different ones.
 */
#include "kernels/memory/bodies.h"
#include "kernels/memory/copy.h"
#include "kernels/memory/fill.h"

namespace dsp {

using namespace memory;

constexpr auto& dspFillKernel_L2 = fill<Level2, uint32_t>;
constexpr auto& dspZeroKernel_L2 = zero<Level2>;
constexpr auto& dspCopyKernel_L2 = copy<Level2>;
constexpr auto& dspMoveKernel_L2 = move<Level2>;
constexpr auto& dspZeroKernelFft_L2 = dspZeroKernel_L2;
// Level4's rules differ from Level2's. With a large cache of 1 MB, a 600 KB copy streams under
// Level2, being above half the cache, but not under Level4, which starts at 1 MB.
constexpr auto& dspCopyKernelFft_L2 = copy<Level4>;

DspStatus dspFill_L2(float value, float* dst, int32_t len) { return fillFloats<dspFillKernel_L2>(value, dst, len); }
DspStatus dspZero_L2(float* dst, int32_t len) { return zeroElements<dspZeroKernel_L2>(dst, len); }
DspStatus dspCopy_L2(const float* src, float* dst, int32_t len) {
    return transferElements<dspCopyKernel_L2>(src, dst, len);
}
DspStatus dspMove_L2(const float* src, float* dst, int32_t len) {
    return transferElements<dspMoveKernel_L2>(src, dst, len);
}
DspStatus dspZeroBytes_L2(void* dst, int32_t bytes) { return zeroElements<dspZeroKernelFft_L2>(dst, bytes); }
DspStatus dspCopyBytes_L2(const void* src, void* dst, int32_t bytes) {
    return transferElements<dspCopyKernelFft_L2>(src, dst, bytes);
}
DspStatus dspZeroBytes_L3(void* dst, int32_t bytes) { return zeroElements<dspZeroKernel_L2>(dst, bytes); }
// Uses Level2's copy, unlike dspCopyBytes_L2.
DspStatus dspCopyBytes_L3(const void* src, void* dst, int32_t bytes) {
    return transferElements<dspCopyKernel_L2>(src, dst, bytes);
}

void dspFill64Kernel_L2(uint64_t pattern, void* dst, size_t count) { fill<Level2>(pattern, dst, count); }
void dspFill128Kernel_L2(Bits128 pattern, void* dst, size_t count) { fill<Level2>(pattern, dst, count); }

} // namespace dsp
