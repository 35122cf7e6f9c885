// Argument checks, address arithmetic and record offsets that all families share.
//
// The functions have internal linkage, so that a copy compiled for one level is never linked into another.
#pragma once

#include "kernels/dsp.h"

#include <cstddef>
#include <cstdint>

namespace dsp {

inline constexpr int32_t kBlockAlignment = 64;

/// The checks that open a vector operation: every pointer, then the length.
template <class... Elements>
static inline DspStatus checkArrays(int32_t len, const Elements*... arrays) {
    if ((!arrays || ...))
        return kDspNullPointer;
    return len > 0 ? kDspOk : kDspBadLength;
}

/// In place of std::min, which would be one function for all levels.
template <class T>
static constexpr T smaller(T a, T b) {
    return b < a ? b : a;
}

/// Bytes from an address up to the next multiple of `alignment`, a power of two; 0 if it is one already.
static inline int32_t bytesToAlignment(const void* address, int32_t alignment) {
    return static_cast<int32_t>(-reinterpret_cast<uintptr_t>(address) & static_cast<uintptr_t>(alignment - 1));
}

static inline bool isAligned(const void* address, int32_t alignment) {
    return bytesToAlignment(address, alignment) == 0;
}

static inline uint8_t* alignUp(void* address, int32_t alignment) {
    return static_cast<uint8_t*>(address) + bytesToAlignment(address, alignment);
}

/// A record's pointer word: the distance in bytes from the record's start, 0 for null. It keeps a record's layout the
/// same on 32 and 64 bits.
template <class T>
struct RecordOffset {
    uint32_t bytes;

    [[gnu::always_inline]] T* in(const void* record) const { return bytes == 0 ? nullptr : alwaysIn(record); }

    /// For a word that is never null.
    [[gnu::always_inline]] T* alwaysIn(const void* record) const {
        return reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(record) + bytes);
    }

    [[gnu::always_inline]] void set(const void* record, const void* target) {
        const auto distance = reinterpret_cast<uintptr_t>(target) - reinterpret_cast<uintptr_t>(record);
        bytes = target == nullptr ? 0 : static_cast<uint32_t>(distance);
    }
};

} // namespace dsp
