/*
 * Builds level 5's memory operations, choosing kernels by size. Fills and clears go through the
 * caches until the streaming rule applies. Copies use vectors when short and the string
 * instruction when long; moves do so only where a forward copy keeps the source intact.
 */
#include "kernels/memory/bodies.h"
#include "kernels/memory/copy.h"
#include "kernels/memory/fill.h"

namespace dsp {

using namespace memory;

constexpr auto& dspFillKernel_L5 = fillThroughCaches<Level5, uint32_t>;
constexpr auto& dspFillLargeKernel_L5 = fill<Level5, uint32_t, dspFillKernel_L5>;
constexpr auto& dspZeroKernel_L5 = zeroThroughCaches<Level5>;
constexpr auto& dspZeroLargeKernel_L5 = zero<Level5, dspZeroKernel_L5>;
constexpr auto& dspCopySmallKernel_L5 = copyForward<Level5>;
constexpr auto& dspCopyLargeKernel_L5 = copyAsString;
// The switch is at 32 KB: 8191 floats still go through vectors, 8192 through the string
// instruction.
constexpr auto& dspCopyKernel_L5 = copyBySize<dspCopySmallKernel_L5, dspCopyLargeKernel_L5>;
constexpr auto& dspMemMove = move<Level5>;
// If the source lies below the destination, dspMemMove copies backward at any size, because the
// string instruction runs forward and could overwrite source bytes not yet read.
constexpr auto& dspMoveKernel_L5 = moveBySize<dspMemMove, dspCopyLargeKernel_L5>;

DspStatus dspFill_L5(float value, float* dst, int32_t len) {
    return fillFloats<dspFillLargeKernel_L5>(value, dst, len);
}
DspStatus dspZero_L5(float* dst, int32_t len) { return zeroElements<dspZeroLargeKernel_L5>(dst, len); }
DspStatus dspCopy_L5(const float* src, float* dst, int32_t len) {
    return transferElements<dspCopyKernel_L5>(src, dst, len);
}
DspStatus dspMove_L5(const float* src, float* dst, int32_t len) {
    return transferElements<dspMoveKernel_L5>(src, dst, len);
}
DspStatus dspZeroBytes_L5(void* dst, int32_t bytes) { return zeroElements<dspZeroLargeKernel_L5>(dst, bytes); }
DspStatus dspCopyBytes_L5(const void* src, void* dst, int32_t bytes) {
    return transferElements<dspCopyKernel_L5>(src, dst, bytes);
}

void dspFill64Kernel_L5(uint64_t pattern, void* dst, size_t count) { fill<Level5>(pattern, dst, count); }
void dspFill128Kernel_L5(Bits128 pattern, void* dst, size_t count) { fill<Level5>(pattern, dst, count); }

} // namespace dsp
