// An array of an exact size at a chosen alignment, between guard bytes that must survive it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) static_cast<void>(0)
#define ASAN_UNPOISON_MEMORY_REGION(address, size) static_cast<void>(0)
#endif

namespace test {

template <class T>
class Guarded {
public:
    /// `count` elements, `misalignment` bytes above a multiple of 64. They start as guard bytes, a NaN if floats.
    explicit Guarded(size_t count, size_t misalignment = 0)
        : bytes_(count * sizeof(T)), storage_(bytes_ + misalignment + 3 * kGuardBytes, kGuard) {
        const size_t toBoundary = -reinterpret_cast<uintptr_t>(storage_.data()) % kGuardBytes;
        begin_ = storage_.data() + toBoundary + kGuardBytes + misalignment;
        // Under the address sanitizer even reading a guard fails.
        ASAN_POISON_MEMORY_REGION(storage_.data(), storage_.size());
        ASAN_UNPOISON_MEMORY_REGION(begin_, bytes_);
    }

    explicit Guarded(const std::vector<T>& values, size_t misalignment = 0) : Guarded(values.size(), misalignment) {
        std::copy_n(reinterpret_cast<const uint8_t*>(values.data()), bytes_, begin_);
    }

    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    ~Guarded() {
        ASAN_UNPOISON_MEMORY_REGION(storage_.data(), storage_.size());
        EXPECT_TRUE(allGuards(storage_.data(), begin_)) << "written before the buffer";
        EXPECT_TRUE(allGuards(begin_ + bytes_, storage_.data() + storage_.size())) << "written behind the buffer";
    }

    T* data() { return reinterpret_cast<T*>(begin_); }
    bool untouched() const { return allGuards(begin_, begin_ + bytes_); }

    std::vector<T> values() const {
        std::vector<T> copy(bytes_ / sizeof(T));
        std::copy_n(begin_, bytes_, reinterpret_cast<uint8_t*>(copy.data()));
        return copy;
    }

private:
    static constexpr size_t kGuardBytes = 64;
    static constexpr uint8_t kGuard = 0xFF;

    static bool allGuards(const uint8_t* begin, const uint8_t* end) {
        return std::all_of(begin, end, [](uint8_t byte) { return byte == kGuard; });
    }

    size_t bytes_;
    std::vector<uint8_t> storage_;
    uint8_t* begin_;
};

} // namespace test
