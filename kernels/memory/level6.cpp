/*
 * Builds level 6's memory operations with the same choices by size as level 5. Level6 inherits its
 * vector type, step sizes and streaming rules from Level5 without change, so altering a constant
 * there alters both levels.
 */
#include "kernels/memory/bodies.h"
#include "kernels/memory/copy.h"
#include "kernels/memory/fill.h"

namespace dsp {

using namespace memory;

constexpr auto& dspFillKernel_L6 = fillThroughCaches<Level6, uint32_t>;
// Streams only when the fill exceeds both 2 MB and the reported cache size. With an 8 MB cache, a
// 4 MB fill still goes to the plain kernel.
constexpr auto& dspFillLargeKernel_L6 = fill<Level6, uint32_t, dspFillKernel_L6>;
constexpr auto& dspZeroKernel_L6 = zeroThroughCaches<Level6>;
constexpr auto& dspZeroLargeKernel_L6 = zero<Level6, dspZeroKernel_L6>;
constexpr auto& dspCopySmallKernel_L6 = copyForward<Level6>;
constexpr auto& dspCopyLargeKernel_L6 = copyAsString;
constexpr auto& dspCopyKernel_L6 = copyBySize<dspCopySmallKernel_L6, dspCopyLargeKernel_L6>;
// Short moves, and those towards higher addresses, go to the vector kernel, which picks a
// direction that overlap allows. The rest can run forward as a string copy.
constexpr auto& dspMoveKernel_L6 = moveBySize<move<Level6>, dspCopyLargeKernel_L6>;

DspStatus dspFill_L6(float value, float* dst, int32_t len) {
    return fillFloats<dspFillLargeKernel_L6>(value, dst, len);
}
DspStatus dspZero_L6(float* dst, int32_t len) { return zeroElements<dspZeroLargeKernel_L6>(dst, len); }
DspStatus dspCopy_L6(const float* src, float* dst, int32_t len) {
    return transferElements<dspCopyKernel_L6>(src, dst, len);
}
DspStatus dspMove_L6(const float* src, float* dst, int32_t len) {
    return transferElements<dspMoveKernel_L6>(src, dst, len);
}
DspStatus dspZeroBytes_L6(void* dst, int32_t bytes) { return zeroElements<dspZeroLargeKernel_L6>(dst, bytes); }
DspStatus dspCopyBytes_L6(const void* src, void* dst, int32_t bytes) {
    return transferElements<dspCopyKernel_L6>(src, dst, bytes);
}

void dspFill64Kernel_L6(uint64_t pattern, void* dst, size_t count) { fill<Level6>(pattern, dst, count); }
void dspFill128Kernel_L6(Bits128 pattern, void* dst, size_t count) { fill<Level6>(pattern, dst, count); }

} // namespace dsp
