// Removes from a primary signal whatever a filter can make of a reference signal. One of the two is delayed, so that
// the path between them falls within the filter's window.
#pragma once

#include "plugins/adaptive/nlms_filter.h"

namespace tessaron::duonull {

inline constexpr float kMaxReferenceGainDb = 60;

enum class DelayChannel { primary, reference };

class NlmsCanceller : public adaptive::NlmsFilter {
public:
    NlmsCanceller() : NlmsFilter(Taps::lasting) {}

    void setDelay(int32_t samples) { delay_ = std::clamp(samples, adaptive::kMinDelay, adaptive::kMaxDelay); }
    void setDelayChannel(DelayChannel channel) { delayChannel_ = channel; }
    void setReferenceGain(float gainDb);

    void processBlock(std::span<const float> reference, std::span<const float> primary, std::span<float> output);

private:
    int32_t delayOf(DelayChannel channel) const { return channel == delayChannel_ ? delay_ : 0; }

    adaptive::History primaryHistory_;
    adaptive::History referenceHistory_;
    int32_t delay_ = 0;
    DelayChannel delayChannel_ = DelayChannel::reference;
    float referenceGain_ = 1;
};

} // namespace tessaron::duonull
