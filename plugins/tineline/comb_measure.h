// How strongly a block correlates with a square wave of a given period, at the phase that suits it best.
//
// The correlation is a difference of sums over half periods, so it is read from the block's running sum folded onto
// one period. No phase then depends on the one before, and every loop vectorises.
#pragma once

#include "framework/block.h"

namespace tessaron::tineline {

class CombMeasure {
public:
    /// 40 Hz at 96000 Hz.
    static constexpr int32_t kLongestPeriod = 2400;

    void setBlock(const ChannelBlock& block);

    /// The wave is +1, then -1. An odd period has a 0 between the halves, and begins and ends with 0.75 and -0.75.
    float score(int32_t period);

private:
    float total() const { return runningSum_.back(); }
    void fold(int32_t period);

    std::array<float, kBlockLength + kLongestPeriod> runningSum_{}; ///< of the samples before each index
    std::array<float, 2 * kLongestPeriod> folded_{};
};

} // namespace tessaron::tineline
