/*
 * Runs the adaptive predictor sample by sample, between beginBlock and endBlock. The input's
 * levels are followed before the filter adapts, the error's level after, as it needs that sample's
 * error.
 */
#include "plugins/solvaro/predictor.h"

namespace tessaron::solvaro {

void NlmsPredictor::processBlock(std::span<const float> input, std::span<float> output) {
    beginBlock();
    for (size_t i = 0; i < output.size(); ++i) {
        followPower(input[i]);
        followPeak(levels_.input, input[i]);
        history_.push(input[i]);
        output[i] = adaptAndFilter(input[i], history_.delayedBy(delay_));
        followError();
    }
    endBlock();
}

// This level falls a hundred times faster than the input's.
void NlmsPredictor::followError() {
    constexpr float kDecay = 1.0f / 512;
    // Rises at once, but takes 512 samples without error to fall to about 37 percent.
    levels_.error = std::max(levels_.error - levels_.error * kDecay, lastError() * lastError());
}

} // namespace tessaron::solvaro
