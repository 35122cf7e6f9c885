// Ownership of a block or a record that comes from the kernel library's allocator.
#pragma once

#include "kernels/dsp.h"

#include <memory>

namespace tessaron {

struct KernelBlockDeleter {
    void operator()(void* block) const { dspFree(block); }
};

template <class T>
using KernelBlock = std::unique_ptr<T, KernelBlockDeleter>;

} // namespace tessaron
