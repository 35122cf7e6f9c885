// A signal's past, newest sample first, from which a filter's whole window can be read as one run at any delay.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaron::adaptive {

inline constexpr int32_t kMinLength = 4;
inline constexpr int32_t kMaxLength = 8192;
inline constexpr int32_t kMinDelay = 1;
inline constexpr int32_t kMaxDelay = 32768;

class History {
public:
    void push(float sample) {
        newest_ = (newest_ == 0 ? kRingSize : newest_) - 1;
        samples_[newest_] = sample;
        if (newest_ < kMaxLength)
            samples_[newest_ + kRingSize] = sample;
    }

    /// The sample that was pushed `delay` samples before the newest, followed by the kMaxLength - 1 before it.
    const float* delayedBy(int32_t delay) const {
        const int32_t position = newest_ + delay;
        return &samples_[position < kRingSize ? position : position - kRingSize];
    }

private:
    static constexpr int32_t kRingSize = kMaxDelay + kMaxLength;

    /// The ring, and its beginning once more behind its end.
    std::vector<float> samples_ = std::vector<float>(kRingSize + kMaxLength);
    int32_t newest_ = 0;
};

} // namespace tessaron::adaptive
