// Follows the fundamental of mains hum. Each block is searched within a tenth of the present fundamental, and the
// finds are averaged. The comb follows a large step of the average at once, and a small one when it has lasted.
#pragma once

#include "plugins/tineline/comb_measure.h"

#include <optional>

namespace tessaron::tineline {

/// To the nearest multiple, halves away from zero. Without a positive step, the value itself.
float roundToStep(float value, float step);

class FundamentalTracker {
public:
    /// The fundamental to use from this block on. Silence changes nothing.
    float trackBlock(const ChannelBlock& block, float rateHz, float appliedHz);

    /// For a fundamental set from outside: averages that lie elsewhere are dropped, or they would pull it back.
    void startFrom(float fundamentalHz);

private:
    struct Estimates {
        float fastHz, slowHz;
    };

    std::optional<float> measure(const ChannelBlock& block, float rateHz, float centreHz);
    float updateEstimate(float measuredHz, float centreHz);
    bool shouldMove(float estimateHz, float appliedHz);

    CombMeasure combMeasure_;
    std::optional<Estimates> estimates_;
    float holdCandidateHz_ = 0;
    int32_t holdCounter_ = 0;
};

} // namespace tessaron::tineline
