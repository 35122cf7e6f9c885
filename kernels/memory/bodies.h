// The levels' bodies of the memory operations. Other families call those of their own level directly.
#pragma once

#include "kernels/dsp.h"

#include <cstddef>

namespace dsp {

using ZeroBody = DspStatus(float* dst, int32_t len);
using MoveBody = DspStatus(const float* src, float* dst, int32_t len);
using ZeroBytesBody = DspStatus(void* dst, int32_t bytes);
using CopyBytesBody = DspStatus(const void* src, void* dst, int32_t bytes);

decltype(dspFill) dspFill_L0, dspFill_L2, dspFill_L4, dspFill_L5, dspFill_L6;
decltype(dspCopy) dspCopy_L0, dspCopy_L2, dspCopy_L4, dspCopy_L5, dspCopy_L6;
ZeroBody dspZero_L0, dspZero_L2, dspZero_L4, dspZero_L5, dspZero_L6;
MoveBody dspMove_L0, dspMove_L2, dspMove_L4, dspMove_L5, dspMove_L6;
/// Level 2's transforms clear with the kernel that its float clearing uses.
inline constexpr auto& dspZeroFft_L2 = dspZero_L2;
ZeroBytesBody dspZeroBytes_L0, dspZeroBytes_L2, dspZeroBytes_L3, dspZeroBytes_L4, dspZeroBytes_L5, dspZeroBytes_L6;
CopyBytesBody dspCopyBytes_L0, dspCopyBytes_L2, dspCopyBytes_L3, dspCopyBytes_L4, dspCopyBytes_L5, dspCopyBytes_L6;

// Fills with wider elements. As kernels they trust their arguments.

struct Bits128 {
    uint64_t low, high;
};

using Fill64Kernel = void(uint64_t pattern, void* dst, size_t count);
using Fill128Kernel = void(Bits128 pattern, void* dst, size_t count);

Fill64Kernel dspFill64Kernel_L0, dspFill64Kernel_L2, dspFill64Kernel_L4, dspFill64Kernel_L5, dspFill64Kernel_L6;
Fill128Kernel dspFill128Kernel_L0, dspFill128Kernel_L2, dspFill128Kernel_L4, dspFill128Kernel_L5, dspFill128Kernel_L6;

} // namespace dsp
