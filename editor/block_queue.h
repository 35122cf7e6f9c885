// The blocks on their way from the audio thread to the analyzer. Neither side waits; a full queue drops the new block.
#pragma once

#include "framework/block.h"

#include <atomic>

namespace tessaron {

class BlockQueue {
public:
    // [audio thread]
    void push(const ChannelBlock& input, const ChannelBlock& output) {
        const size_t pushed = pushed_.load(std::memory_order_relaxed);
        if (pushed - taken_.load(std::memory_order_acquire) == kCapacity)
            return;
        Entry& entry = entries_[pushed % kCapacity];
        entry.input = input;
        entry.output = output;
        pushed_.store(pushed + 1, std::memory_order_release);
    }

    /// Calls `use(input, output)` for each waiting block, oldest first. [UI thread]
    template <class Use>
    void drain(Use use) {
        const size_t pushed = pushed_.load(std::memory_order_acquire);
        for (size_t next = taken_.load(std::memory_order_relaxed); next != pushed; ++next) {
            use(entries_[next % kCapacity].input, entries_[next % kCapacity].output);
            taken_.store(next + 1, std::memory_order_release);
        }
    }

private:
    /// The longest frame of the analyzer, and a third of a second at 96000 Hz.
    static constexpr size_t kCapacity = 16;

    struct Entry {
        ChannelBlock input, output;
    };

    std::array<Entry, kCapacity> entries_{};
    std::atomic<size_t> pushed_{0};
    std::atomic<size_t> taken_{0};
};

} // namespace tessaron
