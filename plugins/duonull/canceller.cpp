/*
 * Feeds both signals to the adaptive filter sample by sample, with the reference as its window and
 * the primary as its target.
 */
#include "plugins/duonull/canceller.h"

#include <cmath>

namespace tessaron::duonull {

void NlmsCanceller::setReferenceGain(float gainDb) {
    // The clamped range of 0 to 60 dB becomes a factor from 1 to 1000.
    referenceGain_ = std::pow(10.0f, std::clamp(gainDb, 0.0f, kMaxReferenceGainDb) * 0.05f);
}

void NlmsCanceller::processBlock(std::span<const float> reference, std::span<const float> primary,
                                 std::span<float> output) {
    beginBlock();
    for (size_t i = 0; i < output.size(); ++i) {
        const float scaledReference = referenceGain_ * reference[i];
        followPower(scaledReference);
        followPeak(levels_.input, primary[i]);
        followPeak(levels_.reference, scaledReference);
        primaryHistory_.push(primary[i]);
        referenceHistory_.push(scaledReference);
        // The channel that is not delayed is read at 0, its newest sample, so both pushes must
        // come first.
        output[i] = adaptAndFilter(*primaryHistory_.delayedBy(delayOf(DelayChannel::primary)),
                                   referenceHistory_.delayedBy(delayOf(DelayChannel::reference)));
        // Followed after filtering, so a gate on the error judges the next sample by it.
        followPeak(levels_.error, lastError());
    }
    endBlock();
}

} // namespace tessaron::duonull
