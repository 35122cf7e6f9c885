// Predicts each sample from the signal's own past, at least a delay back. Tones and hum can be predicted that far
// ahead, speech and noise hardly, so the error and the prediction part the one from the other.
#pragma once

#include "plugins/adaptive/nlms_filter.h"

namespace tessaron::solvaro {

class NlmsPredictor : public adaptive::NlmsFilter {
public:
    NlmsPredictor() : NlmsFilter(Taps::leaking) {}

    void setDelay(int32_t samples) { delay_ = std::clamp(samples, adaptive::kMinDelay, adaptive::kMaxDelay); }
    void processBlock(std::span<const float> input, std::span<float> output);

private:
    void followError();

    adaptive::History history_;
    int32_t delay_ = 3;
};

} // namespace tessaron::solvaro
