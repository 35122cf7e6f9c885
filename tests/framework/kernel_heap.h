// Counts what goes through the kernel library's allocator while the object lives, and can make it run dry.
#pragma once

#include "kernels/runtime/allocation.h"

#include <climits>
#include <cstdlib>

namespace test {

class KernelHeap {
public:
    /// The allocation after the first `granted` ones fails.
    explicit KernelHeap(int granted = INT_MAX) {
        counts_ = {.granted = granted};
        dsp::dspAllocator.allocate = [](size_t bytes) -> void* {
            if (counts_.requests++ == counts_.granted)
                return nullptr;
            ++counts_.live;
            return std::malloc(bytes);
        };
        dsp::dspAllocator.release = [](void* allocation) {
            --counts_.live;
            std::free(allocation);
        };
    }
    ~KernelHeap() { dsp::dspAllocator = previous_; }
    KernelHeap(const KernelHeap&) = delete;
    KernelHeap& operator=(const KernelHeap&) = delete;

    int requests() const { return counts_.requests; }
    int live() const { return counts_.live; }

private:
    static inline struct { int granted, requests, live; } counts_;
    dsp::DspAllocator previous_ = dsp::dspAllocator;
};

} // namespace test
