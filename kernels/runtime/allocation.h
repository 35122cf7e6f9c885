// The aligned allocator behind dspAllocFloat and its kin.
#pragma once

#include "kernels/dsp.h"

#include <cstddef>

namespace dsp {

struct DspAllocator {
    void* (*allocate)(size_t bytes);
    void* (*allocateZeroed)(size_t count, size_t size);
    void* (*reallocate)(void* allocation, size_t bytes);
    void (*release)(void* allocation);
};

/// The C library's functions. Only tests put others in.
extern DspAllocator dspAllocator;

void* dspAlignedAlloc(int32_t bytes);
void dspAlignedFree(void* block);

decltype(dspAllocFloat) dspAllocFloat_L0;
decltype(dspAllocComplex) dspAllocComplex_L0;
decltype(dspAllocBytes) dspAllocBytes_L0;
decltype(dspFree) dspFree_L0;

inline constexpr auto& dspAllocFloat_L2 = dspAllocFloat_L0;
inline constexpr auto& dspAllocComplex_L2 = dspAllocComplex_L0;
inline constexpr auto& dspAllocBytes_L2 = dspAllocBytes_L0;
inline constexpr auto& dspFree_L2 = dspFree_L0;

} // namespace dsp
