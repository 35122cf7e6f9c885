/*
 * Estimates the hum's fundamental block by block and decides when the comb should follow. measure
 * finds the comb period that scores best near the present fundamental, updateEstimate feeds that
 * into a fast and a slow average, and shouldMove holds back small changes of the rounded fast one.
 * The averages and the hold count live on between blocks, so blocks must arrive in order, one
 * tracker to a signal.
 */
#include "plugins/tineline/tracker.h"

#include <cmath>

namespace tessaron::tineline {
namespace {

// With the search factors below, the search reaches from about 40 Hz (0.9 * 44.45) to 75 Hz (1.1 *
// 68.18).
constexpr float kLowestCentreHz = 44.45f, kHighestCentreHz = 68.18f;
constexpr float kSearchUp = 1.1f, kSearchDown = 0.9f;

// The share that one measurement has in an average. The fast one calms down once it agrees with the slow one.
constexpr float kSeekingShare = 0.030000001f, kLockedShare = 0.006f, kSlowShare = 0.060000002f;
constexpr float kLockedWithinHz = 0.1f;

constexpr float kStepHz = 0.05f, kJumpHz = 0.15f, kSameWithinHz = 0.001f;
constexpr int32_t kHoldBlocks = 5;

/// A host that hands the tracked value back has it cut to whole hertz; that is no new setting.
constexpr float kNewSettingHz = 1.25f;

float blend(float average, float measured, float share) { return (1 - share) * average + share * measured; }

} // namespace

float roundToStep(float value, float step) {
    // Rounding the magnitude and restoring the sign treats both sides of zero alike: -2.5 in steps
    // of 1 becomes -3, where a plain floor(x + 0.5) would give -2.
    return step > 0 ? std::copysign(std::floor(std::abs(value) / step + 0.5f) * step, value) : value;
}

float FundamentalTracker::trackBlock(const ChannelBlock& block, float rateHz, float appliedHz) {
    // Only the search is clamped. A comb set to 100 Hz is searched around 68.18 Hz, and the first
    // find then moves it down there at once.
    const float centreHz = std::clamp(appliedHz, kLowestCentreHz, kHighestCentreHz);
    const std::optional<float> measuredHz = measure(block, rateHz, centreHz);
    if (!measuredHz)
        return appliedHz;
    const float estimateHz = roundToStep(updateEstimate(*measuredHz, centreHz), kStepHz);
    return shouldMove(estimateHz, appliedHz) ? estimateHz : appliedHz;
}

void FundamentalTracker::startFrom(float fundamentalHz) {
    if (estimates_ && std::abs(estimates_->fastHz - fundamentalHz) > kNewSettingHz)
        estimates_.reset();
}

std::optional<float> FundamentalTracker::measure(const ChannelBlock& block, float rateHz, float centreHz) {
    // Rounded outwards, so that the whole span is covered: 60 Hz at a rate of 48000 gives periods
    // 727 to 889. Whole periods near 60 Hz lie some 0.075 Hz apart, too coarse to use without
    // averaging.
    const auto shortest = static_cast<int32_t>(rateHz / (kSearchUp * centreHz));
    const auto longest = static_cast<int32_t>(std::ceil(rateHz / (kSearchDown * centreHz)));
    combMeasure_.setBlock(block);
    std::optional<float> bestHz;
    float bestScore = 0;
    for (int32_t period = shortest; period <= std::min(longest, CombMeasure::kLongestPeriod); ++period) {
        // A score must exceed 0 to count, so a block without one yields no value. On a tie the
        // shorter period stays.
        if (const float score = combMeasure_.score(period); score > bestScore) {
            bestScore = score;
            bestHz = rateHz / static_cast<float>(period);
        }
    }
    return bestHz;
}

float FundamentalTracker::updateEstimate(float measuredHz, float centreHz) {
    // At first the fast average starts from the comb and the slow one from the find, so their
    // distance shows how far there is to go. From 50 Hz, a find of 50.4 moves the fast one to
    // 50.012.
    const auto [fastHz, slowHz] = estimates_.value_or(Estimates{centreHz, measuredHz});
    const float fastShare = std::abs(fastHz - slowHz) > kLockedWithinHz ? kSeekingShare : kLockedShare;
    return estimates_.emplace(Estimates{blend(fastHz, measuredHz, fastShare), blend(slowHz, measuredHz, kSlowShare)})
        .fastHz;
}

bool FundamentalTracker::shouldMove(float estimateHz, float appliedHz) {
    if (std::abs(estimateHz - holdCandidateHz_) >= kSameWithinHz) {
        holdCandidateHz_ = estimateHz;
        holdCounter_ = kHoldBlocks;
    }
    // A new candidate has the count set to 5 and lowered in the same call, so it wins in its fifth
    // block in a row. A step of 0.05 Hz waits that long, one of 0.2 Hz does not.
    if (--holdCounter_ > 0 && std::abs(estimateHz - appliedHz) <= kJumpHz)
        return false;
    holdCandidateHz_ = appliedHz;
    holdCounter_ = kHoldBlocks;
    return true;
}

} // namespace tessaron::tineline
