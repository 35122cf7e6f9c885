// Copying and moving. The two ends are read first and written last, unaligned; between them the stores are aligned.
// That order lets a forward copy serve a move towards lower addresses, and a backward copy the opposite.
#pragma once

#include "kernels/memory/levels.h"
#include "kernels/memory/stores.h"
#include "kernels/runtime/support.h"

#include <cstring>

namespace dsp::memory {
namespace {

enum class Order { forward, backward };

/// 1 to 2 * piece - 1 bytes, as two pieces that overlap.
template <size_t piece>
void copyShort(const uint8_t* src, uint8_t* dst, size_t bytes) {
    if constexpr (piece > 1)
        if (bytes < piece)
            return copyShort<piece / 2>(src, dst, bytes);
    uint8_t first[piece], last[piece];
    std::memcpy(first, src, piece);
    std::memcpy(last, src + bytes - piece, piece);
    std::memcpy(dst, first, piece);
    std::memcpy(dst + bytes - piece, last, piece);
}

/// Whole vectors to an aligned destination.
template <class Level, Order order, Stores stores>
void copyVectors(const uint8_t* src, uint8_t* dst, size_t bytes) {
    using V = typename Level::Vector;
    const auto copyNext = [=](size_t done) {
        const size_t at = order == Order::forward ? done : bytes - done - sizeof(V);
        storeBytes<stores>(loadBytes<V>(src + at), dst + at);
    };
    size_t done = 0;
    for (; bytes - done >= Level::kCopyStepBytes; done += Level::kCopyStepBytes)
#pragma GCC unroll 8
        for (size_t offset = 0; offset < Level::kCopyStepBytes; offset += sizeof(V))
            copyNext(done + offset);
    for (; done < bytes; done += sizeof(V))
        copyNext(done);
}

/// Reading a stretch into the cache before writing it spares the memory bus from turning round at every line.
template <class Level>
void streamVectors(const uint8_t* src, uint8_t* dst, size_t bytes) {
    constexpr size_t kStretchBytes = 256 * kKilobyte;
    for (size_t at = 0; at < bytes; at += kStretchBytes) {
        const size_t stretch = smaller(kStretchBytes, bytes - at);
        if constexpr (Level::kReadAheadStride > 0)
            for (size_t line = 0; line < stretch; line += Level::kReadAheadStride)
                [[maybe_unused]] const uint8_t touched = *static_cast<const volatile uint8_t*>(src + at + line);
        copyVectors<Level, Order::forward, Stores::streaming>(src + at, dst + at, stretch);
    }
    _mm_sfence();
}

template <class Level, auto& copyMiddle>
void copyAround(const void* source, void* destination, size_t bytes) {
    using V = typename Level::Vector;
    const auto* src = static_cast<const uint8_t*>(source);
    auto* dst = static_cast<uint8_t*>(destination);
    if (bytes < sizeof(V))
        return copyShort<sizeof(V) / 2>(src, dst, bytes);

    const V first = loadBytes<V>(src), last = loadBytes<V>(src + bytes - sizeof(V));
    const size_t head = bytesToAlignment(dst, sizeof(V));
    copyMiddle(src + head, dst + head, (bytes - head) / sizeof(V) * sizeof(V));
    storeBytes<Stores::unaligned>(first, dst);
    storeBytes<Stores::unaligned>(last, dst + bytes - sizeof(V));
}

template <class Level>
void copyForward(const void* src, void* dst, size_t bytes) {
    copyAround<Level, copyVectors<Level, Order::forward, Stores::aligned>>(src, dst, bytes);
}

template <class Level>
void copyBackward(const void* src, void* dst, size_t bytes) {
    copyAround<Level, copyVectors<Level, Order::backward, Stores::aligned>>(src, dst, bytes);
}

inline bool alignsWith(const void* src, const void* dst) {
    return (reinterpret_cast<uintptr_t>(src) - reinterpret_cast<uintptr_t>(dst)) % 16 == 0;
}

/// A load waits for an earlier store with the same offset in its page. Going backward avoids that, unless the source
/// lies just above the destination in its page.
inline bool isFasterBackward(const void* src, const void* dst) {
    constexpr intptr_t kPageBytes = 4096, kJustAbove = 160;
    const uintptr_t head = bytesToAlignment(dst, 16);
    const auto pageOffset = [head](const void* p) {
        return static_cast<intptr_t>((reinterpret_cast<uintptr_t>(p) + head) % kPageBytes);
    };
    const intptr_t d = pageOffset(src) - pageOffset(dst);
    return alignsWith(src, dst) && !((d > 0 && d <= kJustAbove) || d < kJustAbove - kPageBytes);
}

inline bool liesBelow(const void* a, const void* b) {
    return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
}

/// Where the head of a copy by page offsets brings the source into line as well, that copy is never streamed.
template <class Level>
bool mayStream(const void* src, const void* dst) {
    return !Level::kCopiesByPageOffset || isAligned(dst, 16) || !alignsWith(src, dst);
}

template <class Level>
void copy(const void* src, void* dst, size_t bytes) {
    if (mayStream<Level>(src, dst) && Level::kStreamCopy.applies(bytes))
        copyAround<Level, streamVectors<Level>>(src, dst, bytes);
    else if (Level::kCopiesByPageOffset && isFasterBackward(src, dst))
        copyBackward<Level>(src, dst, bytes);
    else
        copyForward<Level>(src, dst, bytes);
}

template <class Level>
void move(const void* src, void* dst, size_t bytes) {
    if (liesBelow(src, dst))
        copyBackward<Level>(src, dst, bytes);
    else if (src != dst)
        copyForward<Level>(src, dst, bytes);
}

/// From here on the string instruction makes up for the time it takes to start.
inline constexpr size_t kStringCopyBytes = 32 * kKilobyte;

/// Forward: the calling conventions keep the direction flag clear.
inline void copyAsString(const void* src, void* dst, size_t bytes) {
    asm volatile("rep movsb" : "+S"(src), "+D"(dst), "+c"(bytes) : : "memory");
}

template <auto& smallKernel, auto& largeKernel>
void copyBySize(const void* src, void* dst, size_t bytes) {
    (bytes < kStringCopyBytes ? smallKernel : largeKernel)(src, dst, bytes);
}

template <auto& moveKernel, auto& largeForwardKernel>
void moveBySize(const void* src, void* dst, size_t bytes) {
    (bytes < kStringCopyBytes || liesBelow(src, dst) ? moveKernel : largeForwardKernel)(src, dst, bytes);
}

template <auto& kernel, class Element>
DspStatus transferElements(const Element* src, Element* dst, int32_t len) {
    const DspStatus status = checkArrays(len, src, dst);
    if (status == kDspOk)
        kernel(src, dst, len * kUnitBytes<Element>);
    return status;
}

} // namespace
} // namespace dsp::memory
