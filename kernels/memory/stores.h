// Vectors as plain bytes, for the fills and copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace dsp::memory {
namespace {

enum class Stores { unaligned, aligned, streaming };

template <class V>
V loadBytes(const uint8_t* src) {
    return V::load(reinterpret_cast<const float*>(src));
}

template <Stores stores, class V>
void storeBytes(V bytes, uint8_t* dst) {
    auto* floats = reinterpret_cast<float*>(dst);
    if constexpr (stores == Stores::streaming)
        bytes.stream(floats);
    else if constexpr (stores == Stores::aligned)
        bytes.storeAligned(floats);
    else
        bytes.store(floats);
}

/// What a length counts: the elements of a typed array, the bytes of any other.
template <class Element>
inline constexpr size_t kUnitBytes = sizeof(std::conditional_t<std::is_void_v<Element>, uint8_t, Element>);

} // namespace
} // namespace dsp::memory
