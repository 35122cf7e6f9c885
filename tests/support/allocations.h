// Counts the heap allocations that the calling thread makes, in whichever library.
#pragma once

#include <functional>

namespace test {

/// Windows gives a program no hold on a library's allocator.
#ifdef _WIN32
inline constexpr bool kCanCountAllocations = false;
#else
inline constexpr bool kCanCountAllocations = true;
#endif

int allocationsDuring(const std::function<void()>& work);

} // namespace test
