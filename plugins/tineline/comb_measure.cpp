#include "plugins/tineline/comb_measure.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace tessaron::tineline {
namespace {

/// Magnitudes are ordered as their bit patterns are, and only a search among integers vectorises.
template <class Correlation>
float largestMagnitude(int32_t phaseCount, Correlation atPhase) {
    int32_t largest = 0;
    for (int32_t phase = 0; phase < phaseCount; ++phase)
        largest = std::max(largest, std::bit_cast<int32_t>(std::abs(atPhase(phase))));
    return std::bit_cast<float>(largest);
}

} // namespace

void CombMeasure::setBlock(const ChannelBlock& block) {
    const auto end = std::partial_sum(block.begin(), block.end(), runningSum_.begin() + 1);
    std::fill(end, runningSum_.end(), end[-1]);
}

// Afterwards folded_[b] - folded_[a] is the sum of the samples whose position in the period lies from a to before b.
void CombMeasure::fold(int32_t period) {
    std::copy_n(runningSum_.begin(), period, folded_.begin());
    for (int32_t start = period; start < kBlockLength; start += period)
        for (int32_t i = 0; i < period; ++i)
            folded_[i] += runningSum_[start + i];
}

float CombMeasure::score(int32_t period) {
    fold(period);
    const int32_t half = period / 2;
    const float whole = total();
    float* sum = folded_.data();
    // Half a period on, a wave of even period is its own negative.
    if (period % 2 == 0)
        return largestMagnitude(half, [=](int32_t i) { return 2 * (sum[i + half] - sum[i]) - whole; });

    std::transform(sum, sum + half + 2, sum + period, [=](float firstTurn) { return firstTurn + whole; });
    return largestMagnitude(period, [=](int32_t i) {
        const float atRise = 1.5f * sum[i + 1] + 0.25f * (sum[i] + sum[i + 2]);
        return sum[i + half + 1] + sum[i + half + 2] - atRise - whole;
    });
}

} // namespace tessaron::tineline
