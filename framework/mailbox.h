// Hands the newest value of something from one thread to another. Neither side ever waits, and the reader always sees
// a value whole: each owns one of three slots, and they swap theirs for the one in the middle.
#pragma once

#include <array>
#include <atomic>

namespace tessaron {

template <class T>
class Mailbox {
public:
    /// The writer's slot. It holds some older value, so fill it completely.
    T& draft() { return slots_[writing_]; }
    void post() { writing_ = middle_.exchange(writing_ | kFresh, std::memory_order_acq_rel) & kSlotMask; }

    /// The newest value, or null if none was posted since the last call. It stays valid until the next call.
    const T* collect() {
        if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0)
            return nullptr;
        reading_ = middle_.exchange(reading_, std::memory_order_acq_rel) & kSlotMask;
        return &slots_[reading_];
    }

private:
    static constexpr unsigned kSlotMask = 3;
    static constexpr unsigned kFresh = 4;

    std::array<T, 3> slots_{};
    unsigned writing_ = 0;
    std::atomic<unsigned> middle_{1};
    unsigned reading_ = 2;
};

} // namespace tessaron
