// Sums and products of float arrays. Each is one rounding per element, so all levels and paths give the same bits.
#pragma once

#include "kernels/simd/lanes.h"
#include "kernels/vector/levels.h"

#include <initializer_list>

namespace dsp::vector {
namespace {

/// An operand that is an array.
struct Elements {
    const float* data;

    template <class V>
    V vectorAt(int32_t index) const {
        return V::load(data + index);
    }

    float scalarAt(int32_t index) const { return loadFloat(data + index); }
};

/// An operand that is the same for every element.
struct Constant {
    float value;

    template <class V>
    V vectorAt(int32_t) const {
        return V::broadcast(value);
    }

    float scalarAt(int32_t) const { return value; }
};

constexpr auto kSum = [](auto a, auto b) { return a + b; };
constexpr auto kProduct = [](auto a, auto b) { return a * b; };

/// What a pass does about the caches when its arrays are too large for them.
enum class LargeArrays {
    nothing,
    prefetch, ///< in place: read ahead without keeping the lines
    stream,   ///< out of place: write past the caches
};

/// dst[i] = operation(a[i], b[i]) for a stretch of whole blocks of two vectors.
template <class V, LargeArrays treatment, class A, class B, class Operation>
void combineBlocks(A a, B b, float* dst, int32_t begin, int32_t end, Operation operation) {
    constexpr uintptr_t kPrefetchBytes = 64;
    for (int32_t i = begin; i < end; i += 2 * V::kLanes) {
        if constexpr (treatment == LargeArrays::prefetch)
            _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(dst + i) + kPrefetchBytes),
                         _MM_HINT_NTA);
        for (const int32_t at : {i, i + V::kLanes}) {
            const V result = operation(a.template vectorAt<V>(at), b.template vectorAt<V>(at));
            if constexpr (treatment == LargeArrays::stream)
                result.stream(dst + at);
            else
                result.store(dst + at);
        }
    }
    if constexpr (treatment == LargeArrays::stream)
        _mm_sfence();
}

/// Single elements up to the destination's alignment, blocks, then single elements again.
/// `arrayCount` is the number of distinct arrays that the pass touches.
template <class Level, LargeArrays treatment, int32_t arrayCount, class A, class B, class Operation>
void combine(A a, B b, float* dst, int32_t len, Operation operation) {
    using V = typename Level::Vector;
    constexpr int32_t kBlock = 2 * V::kLanes;
    const auto combineSingles = [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
            storeFloat(operation(a.scalarAt(i), b.scalarAt(i)), dst + i);
    };

    const bool alignable = isAligned(dst, sizeof(float)) && len >= kBlock + V::kLanes - 1;
    const int32_t head = alignable ? floatsToAlignment<V>(dst, len) : 0;
    const int32_t inBlocks = (len - head) / kBlock * kBlock;

    combineSingles(0, head);
    if (alignable && exceedsCaches<Level>(inBlocks, arrayCount))
        combineBlocks<V, treatment>(a, b, dst, head, head + inBlocks, operation);
    else
        combineBlocks<V, LargeArrays::nothing>(a, b, dst, head, head + inBlocks, operation);
    combineSingles(head + inBlocks, len);
}

template <class Level>
DspStatus addConstInPlace(float value, float* srcDst, int32_t len) {
    const DspStatus status = checkArrays(len, srcDst);
    if (status == kDspOk && value != 0)
        combine<Level, LargeArrays::prefetch, 1>(Elements{srcDst}, Constant{value}, srcDst, len, kSum);
    return status;
}

template <class Level>
DspStatus mulInPlace(const float* src, float* srcDst, int32_t len) {
    const DspStatus status = checkArrays(len, src, srcDst);
    if (status == kDspOk)
        combine<Level, LargeArrays::nothing, 2>(Elements{srcDst}, Elements{src}, srcDst, len, kProduct);
    return status;
}

template <class Level>
DspStatus mulConst(const float* src, float value, float* dst, int32_t len) {
    if (const DspStatus status = checkArrays(len, src, dst); status != kDspOk)
        return status;
    if (value == 1)
        return Level::copy(src, dst, len);
    if (value == 0)
        return Level::zero(dst, len);
    // Only a source that the destination's alignment aligns as well goes past the caches.
    if (keepsInStep<typename Level::Vector>(src, dst))
        combine<Level, LargeArrays::stream, 2>(Elements{src}, Constant{value}, dst, len, kProduct);
    else
        combine<Level, LargeArrays::nothing, 2>(Elements{src}, Constant{value}, dst, len, kProduct);
    return kDspOk;
}

template <class Level>
DspStatus mulConstInPlace(float value, float* srcDst, int32_t len) {
    if (const DspStatus status = checkArrays(len, srcDst); status != kDspOk || value == 1)
        return status;
    if (value == 0)
        return Level::zero(srcDst, len);
    combine<Level, LargeArrays::prefetch, 1>(Elements{srcDst}, Constant{value}, srcDst, len, kProduct);
    return kDspOk;
}

template <class Level>
DspStatus add(const float* src1, const float* src2, float* dst, int32_t len) {
    const DspStatus status = checkArrays(len, src1, src2, dst);
    if (status == kDspOk)
        combine<Level, LargeArrays::stream, 3>(Elements{src1}, Elements{src2}, dst, len, kSum);
    return status;
}

} // namespace
} // namespace dsp::vector
