// How far an analyzer is zoomed in, as three consecutive commands move it: in, out and back to the whole band.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace tessaron {

class ZoomLevel {
public:
    static constexpr int32_t kDeepest = 5;

    explicit ZoomLevel(int32_t zoomInCommand) : zoomInCommand_(zoomInCommand) {}

    /// False for a command that is none of the three.
    bool follow(int32_t command) {
        if (command < zoomInCommand_ || command > zoomInCommand_ + 2)
            return false;
        const int32_t outcomes[] = {level_ + 1, level_ - 1, 0};
        level_ = std::clamp(outcomes[command - zoomInCommand_], 0, kDeepest);
        return true;
    }

    int32_t level() const { return level_; } // [any thread]

private:
    int32_t zoomInCommand_;
    std::atomic<int32_t> level_{0};
};

} // namespace tessaron
