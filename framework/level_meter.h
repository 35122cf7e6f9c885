// The readings behind the editors' level meters.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <span>

namespace tessaron {

inline constexpr int32_t kMeterBottomDb = -96;

/// The meters' scale is 20 log10 of a power, in whole decibels from the bottom to 0.
inline int32_t meterDb(float power) {
    return power > 0 ? static_cast<int32_t>(std::clamp<float>(20 * std::log10(power), kMeterBottomDb, 0))
                     : kMeterBottomDb;
}

/// A signal's power, rising at once and falling slowly.
class LevelMeter {
public:
    // [audio thread]
    void measure(std::span<const float> samples) {
        constexpr float kKept = 0.9998f, kTaken = 0.0002f;
        float level = level_.load(std::memory_order_relaxed);
        for (const float sample : samples) {
            const float power = sample * sample;
            level = power > level ? power : kKept * level + kTaken * power;
        }
        level_.store(std::isfinite(level) ? level : 1, std::memory_order_relaxed);
    }

    // [any thread]
    int32_t levelDb() const { return meterDb(level_.load(std::memory_order_relaxed)); }

private:
    std::atomic<float> level_{0};
};

} // namespace tessaron
