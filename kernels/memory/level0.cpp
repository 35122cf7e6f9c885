/*
 * Builds level 0's memory operations from the shared fill and copy templates. References name one
 * kernel for each operation, and the wrappers take them as template arguments. A wrapper checks
 * the arrays, runs the kernel only if they pass, and returns the status.
 */
#include "kernels/memory/bodies.h"
#include "kernels/memory/copy.h"
#include "kernels/memory/fill.h"

namespace dsp {

using namespace memory;

constexpr auto& dspFillKernel_L0 = fill<Level0, uint32_t>;
constexpr auto& dspZeroKernel_L0 = zero<Level0>;
constexpr auto& dspCopyKernel_L0 = copy<Level0>;
constexpr auto& dspMoveKernel_L0 = move<Level0>;

DspStatus dspFill_L0(float value, float* dst, int32_t len) { return fillFloats<dspFillKernel_L0>(value, dst, len); }
DspStatus dspZero_L0(float* dst, int32_t len) { return zeroElements<dspZeroKernel_L0>(dst, len); }
DspStatus dspCopy_L0(const float* src, float* dst, int32_t len) {
    return transferElements<dspCopyKernel_L0>(src, dst, len);
}
DspStatus dspMove_L0(const float* src, float* dst, int32_t len) {
    return transferElements<dspMoveKernel_L0>(src, dst, len);
}
// With a void pointer the length already counts bytes, so the float kernel serves unchanged.
DspStatus dspZeroBytes_L0(void* dst, int32_t bytes) { return zeroElements<dspZeroKernel_L0>(dst, bytes); }
DspStatus dspCopyBytes_L0(const void* src, void* dst, int32_t bytes) {
    return transferElements<dspCopyKernel_L0>(src, dst, bytes);
}

// Goes straight to the template without checking; `count` is in patterns, not bytes.
void dspFill64Kernel_L0(uint64_t pattern, void* dst, size_t count) { fill<Level0>(pattern, dst, count); }
void dspFill128Kernel_L0(Bits128 pattern, void* dst, size_t count) { fill<Level0>(pattern, dst, count); }

} // namespace dsp
