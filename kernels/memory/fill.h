// Filling and clearing: one unaligned vector at each end, and aligned vectors between them that may overlap the two.
#pragma once

#include "kernels/memory/levels.h"
#include "kernels/memory/stores.h"
#include "kernels/runtime/support.h"

#include <cstring>

namespace dsp::memory {
namespace {

/// A vector of copies of a pattern, beginning `phase` bytes into it.
template <class V, class Pattern>
V repeated(Pattern pattern, size_t phase) {
    // One copy more than fills the vector, so a load that begins inside the first copy stays
    // within the array. A 16-byte vector of 4-byte patterns takes 5 copies, and phase 3 reads
    // bytes 3 to 18 of 20.
    Pattern copies[sizeof(V) / sizeof(Pattern) + 1];
#pragma GCC unroll 33
    for (Pattern& copy : copies)
        copy = pattern;
    return loadBytes<V>(reinterpret_cast<const uint8_t*>(copies) + phase);
}

template <class Level, Stores stores, class Pattern>
void fillWith(Pattern pattern, void* destination, size_t count) {
    using V = typename Level::Vector;
    auto* dst = static_cast<uint8_t*>(destination);
    const size_t bytes = count * sizeof pattern;
    // Too short for one vector: whole patterns are written singly, so nothing past the end is
    // touched and a count of zero writes nothing.
    if (bytes < sizeof(V)) {
        for (size_t at = 0; at < bytes; at += sizeof pattern)
            std::memcpy(dst + at, &pattern, sizeof pattern);
        return;
    }

    // Less than one vector, so the unaligned store at the start covers the skipped bytes and
    // `bytes - at` cannot wrap below zero.
    size_t at = bytesToAlignment(dst, sizeof(V));
    const V ends = repeated<V>(pattern, 0);
    // The aligned stores begin `at` bytes into the run and must continue the pattern from there.
    // With a 4-byte pattern, 6 skipped bytes give phase 2, while 8 give phase 0 and reuse `ends`.
    const V middle = at % sizeof pattern == 0 ? ends : repeated<V>(pattern, at % sizeof pattern);
    storeBytes<Stores::unaligned>(ends, dst);
    for (; bytes - at >= Level::kFillStepBytes; at += Level::kFillStepBytes)
#pragma GCC unroll 8
        for (size_t offset = 0; offset < Level::kFillStepBytes; offset += sizeof(V))
            storeBytes<stores>(middle, dst + at + offset);
    for (; bytes - at >= sizeof(V); at += sizeof(V))
        storeBytes<stores>(middle, dst + at);
    // Streaming stores are weakly ordered; the fence puts them before whatever is stored
    // afterwards.
    if constexpr (stores == Stores::streaming)
        _mm_sfence();
    // Both the total and the vector size are multiples of the pattern size, so this last vector
    // starts on a pattern boundary and needs no phase.
    storeBytes<Stores::unaligned>(ends, dst + bytes - sizeof(V));
}

template <class Level, class Pattern>
void fillThroughCaches(Pattern pattern, void* dst, size_t count) {
    fillWith<Level, Stores::aligned>(pattern, dst, count);
}

template <class Level, class Pattern, auto& plainKernel = fillThroughCaches<Level, Pattern>>
void fill(Pattern pattern, void* dst, size_t count) {
    if (Level::kStreamFill.applies(count * sizeof pattern))
        fillWith<Level, Stores::streaming>(pattern, dst, count);
    else
        plainKernel(pattern, dst, count);
}

template <class Level>
void zeroThroughCaches(void* dst, size_t bytes) {
    fillThroughCaches<Level>(uint8_t{0}, dst, bytes);
}

template <class Level, auto& plainKernel = zeroThroughCaches<Level>>
void zero(void* dst, size_t bytes) {
    if (Level::kStreamZero.applies(bytes))
        fillWith<Level, Stores::streaming>(uint8_t{0}, dst, bytes);
    else
        plainKernel(dst, bytes);
}

template <auto& kernel>
DspStatus fillFloats(float value, float* dst, int32_t len) {
    uint32_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    const DspStatus status = checkArrays(len, dst);
    if (status == kDspOk)
        kernel(pattern, dst, len);
    return status;
}

template <auto& kernel, class Element>
DspStatus zeroElements(Element* dst, int32_t len) {
    const DspStatus status = checkArrays(len, dst);
    // The kernel takes bytes, and the product is formed in size_t, not in 32 bits. For a void
    // pointer the unit is 1.
    if (status == kDspOk)
        kernel(dst, len * kUnitBytes<Element>);
    return status;
}

} // namespace
} // namespace dsp::memory
