// Recognises a host that restores a project: it sets every parameter in index order, with no audio in between.
//
// Parameters act on one another (the resample switch rescales frequencies, a limit gives way to its partner), so such
// a run can undo its own beginning. Whoever sees it complete applies the received values again.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace tessaron {

class ReplayWatch {
public:
    explicit ReplayWatch(size_t parameterCount) : received_(parameterCount) {}

    // [audio thread]
    void noteAudio() { interrupted_.store(true, std::memory_order_relaxed); }

    /// True when this value completes a run.
    bool noteParameter(size_t index, float value) {
        const bool interrupted = interrupted_.exchange(false, std::memory_order_relaxed);
        if (index >= received_.size() || (index != 0 && (index != expected_ || interrupted))) {
            expected_ = 0;
            return false;
        }
        received_[index] = value;
        expected_ = index + 1;
        return expected_ == received_.size();
    }

    std::span<const float> received() const { return received_; }

private:
    std::vector<float> received_;
    size_t expected_ = 0;
    std::atomic<bool> interrupted_{false};
};

} // namespace tessaron
