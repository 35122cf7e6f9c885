// The small transforms as kernels, and the blocks from which a driver picks one by order and scaling.
#pragma once

#include "kernels/fft/small_real.h"

namespace dsp::fft {
namespace {

// Both choices, the kind and the scaling, are settled at compile time. Scaling is a type, so the
// unscaled kernels carry no factor, and forced inlining puts the whole transform into the kernel
// that calls it.
template <class V, Kind kind, Direction direction, int32_t order, class Scale>
[[gnu::always_inline]] inline void smallTransform(const float* src, float* dst, Scale scale) {
    if constexpr (kind == Kind::real)
        smallReal<V, direction, order>(src, dst, scale);
    else
        smallComplex<V, direction, order>(src, dst, scale);
}

// Fixes all template arguments and leaves a plain signature, so that the kernel's address fits a
// table.
template <class V, Kind kind, Direction direction, int32_t order>
void plainKernel(const float* src, float* dst) {
    smallTransform<V, kind, direction, order>(src, dst, Unscaled{});
}

// The factor arrives with each call, so one kernel serves any scaling.
template <class V, Kind kind, Direction direction, int32_t order>
void scaledKernel(const float* src, float* dst, float factor) {
    smallTransform<V, kind, direction, order>(src, dst, Scaled{factor});
}

// The order is the index, and order 0 counts too, hence the extra element. The two arrays differ
// in type because only scaled kernels take a factor.
struct KernelFamily {
    void (*plain[kLargestKernelOrder + 1])(const float* src, float* dst);
    void (*scaled[kLargestKernelOrder + 1])(const float* src, float* dst, float factor);
};

struct KernelBlock {
    KernelFamily real, complex;
};

struct KernelTable {
    KernelBlock forward, inverse;
};

// The two directions are scaled independently, so a record may ask for a factor in one of them and
// not in the other.
template <Direction direction>
bool isScaled(const Record& record) {
    return (direction == Direction::forward ? record.forwardScaled : record.inverseScaled) != 0;
}

// Selects by direction, then kind, then scaling, and finally by order. The order is a separate
// argument, not read from the record, and must lie between 0 and kLargestKernelOrder, as it
// indexes the arrays directly.
template <Kind kind, Direction direction>
void runKernel(const KernelTable& table, const Record& record, const float* src, float* dst, int32_t order) {
    const KernelBlock& block = direction == Direction::forward ? table.forward : table.inverse;
    const KernelFamily& family = kind == Kind::real ? block.real : block.complex;
    if (isScaled<direction>(record))
        family.scaled[order](src, dst, record.scale);
    else
        family.plain[order](src, dst);
}

} // namespace
} // namespace dsp::fft
