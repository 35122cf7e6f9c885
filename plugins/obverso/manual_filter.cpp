/*
 * Turns a measured spectrum into FIR taps that invert it. rebuild derives a target curve in dB and
 * designs baseTaps_ from it; blend mixes those with a plain impulse, applies the gain and measures
 * the response. The result waits in the blended members until install copies it over. Amount and
 * gain need only blend, while rate, band, shape and measurement need rebuild.
 */
#include "plugins/obverso/manual_filter.h"

#include "plugins/obverso/parameters.h"

#include <algorithm>

namespace tessaron::obverso {
namespace {

constexpr size_t kCentreTap = kDesignedTaps / 2;
constexpr int32_t kLowerRampHz = 300, kUpperRampHz = 500;
constexpr float kVoiceSkirtDepthDb = 60;
/// Beyond any measurement; it keeps the sums of levels from a text finite.
constexpr float kFarthestLevelDb = 1e6f;

struct BandBins {
    int32_t rampStart, low, high, rampEnd;
};

BandBins findBins(const Band& band, int32_t rateHz) {
    const int32_t halfRateHz = rateHz / 2;
    const float binHz = static_cast<float>(halfRateHz) / kBins;
    const auto binOf = [binHz](int32_t hz) {
        return std::clamp(static_cast<int32_t>(static_cast<float>(hz) / binHz), 0, kBins - 1);
    };
    // Both limits are worked out from the values given, so two equal limits of 1000 Hz open by
    // kNarrowestBandHz to each side, the lower one stopping at 0.
    const int32_t lowHz = std::clamp(band.lowLimitHz, 0, std::max(band.highLimitHz - kNarrowestBandHz, 0));
    const int32_t highHz = std::max(band.highLimitHz, band.lowLimitHz + kNarrowestBandHz);
    // The band starts at bin 1 at the earliest, which keeps DC out of the levels that clipToBand
    // measures.
    return {binOf(lowHz - kLowerRampHz), std::max(binOf(lowHz), 1), binOf(highHz), binOf(highHz + kUpperRampHz)};
}

Curve inverted(Curve levelsDb) {
    for (float& level : levelsDb)
        level = std::clamp(level, -kFarthestLevelDb, kFarthestLevelDb);
    const auto [lowest, highest] = std::ranges::minmax(levelsDb);
    // Mirrors the levels within their own range: between -80 and -20 dB, -80 becomes -20 and -30
    // becomes -70.
    for (float& level : levelsDb)
        level = (lowest + highest) - level;
    return levelsDb;
}

/// Confines the whole curve to the levels that occur in the band, and returns the lowest.
float clipToBand(Curve& levelsDb, const BandBins& bins) {
    // At least one bin, even if `high` lies below `low`, because minmax needs a range that is not
    // empty.
    const auto inBand = std::span(levelsDb).subspan(bins.low, std::max(bins.high - bins.low, 0) + 1);
    const auto [lowest, highest] = std::ranges::minmax(inBand);
    for (float& level : levelsDb)
        level = std::clamp(level, lowest, highest);
    return lowest;
}

void addSkirts(Curve& levelsDb, const BandBins& bins, float outsideDb) {
    const auto slope = [&](int32_t limit, int32_t length) {
        // A limit at the edge of the spectrum can leave its ramp no bins to divide by.
        return length == 0 ? 0 : (levelsDb[limit] - outsideDb) / static_cast<float>(length);
    };
    const float slopeLow = slope(bins.low, bins.low - bins.rampStart);
    const float slopeHigh = slope(bins.high, bins.rampEnd - bins.high);
    // Each bin builds on its neighbour nearer the band. From -20 dB to -80 dB over 6 bins the step
    // is 10 dB; -80 is reached at rampStart and holds down to bin 0.
    for (int32_t k = bins.low - 1; k >= 0; --k)
        levelsDb[k] = levelsDb[k + 1] - (k >= bins.rampStart ? slopeLow : 0);
    for (int32_t k = bins.high + 1; k < kBins; ++k)
        levelsDb[k] = levelsDb[k - 1] - (k <= bins.rampEnd ? slopeHigh : 0);
}

void putPeakAtZero(Curve& levelsDb) { dspAddConstInPlace(-std::ranges::max(levelsDb), levelsDb.data(), kBins); }

} // namespace

ObversoFilter::ObversoFilter(int32_t initialRateHz) : rateHz(initialRateHz) {
    // Set before rebuild, whose blend already measures with this analyser.
    analyser_.windowType = DspRealFft::Window::hann;
    analyser_.zeroDc = true;
    analyser_.scaleMode = DspRealFft::Scale::decibels;
    rebuild();
    install();
}

void ObversoFilter::setAmount(int32_t percent) {
    amountPercent_ = std::clamp(percent, 0, 100);
    blend();
}

void ObversoFilter::setGainDb(float gainDb) {
    gainDb_ = std::clamp(gainDb, kGainDb.low, kGainDb.high);
    blend();
}

void ObversoFilter::rebuild() {
    designFirFromDb(baseTaps_, buildTarget());
    // The design must line up with the dry impulse, or a partial amount would be a low-pass.
    std::shift_right(baseTaps_.begin(), baseTaps_.end(), kCentreTap - kDesignCentre);
    // The shift leaves the old value in the vacated place. Clearing one tap suits a shift of one;
    // a wider gap between the two centres would need more cleared.
    baseTaps_.front() = 0;
    blend();
}

void ObversoFilter::install() {
    setTaps(blendedTaps_);
    responseDb_ = blendedResponseDb_;
}

Curve ObversoFilter::buildTarget() const {
    const BandBins bins = findBins(band, rateHz);
    Curve targetDb = inverted(measuredDb);
    const float lowestDb = clipToBand(targetDb, bins);
    // Voice falls to 60 dB below the band's lowest level, the other option only to that level. The
    // output shape is added afterwards and so tilts the skirts as well.
    addSkirts(targetDb, bins, lowestDb - (band.filterOption == FilterOption::voice ? kVoiceSkirtDepthDb : 0));
    std::ranges::transform(targetDb, outputShapeDb(outputShape, rateHz), targetDb.begin(), std::plus());
    putPeakAtZero(targetDb);
    return targetDb;
}

void ObversoFilter::blend() {
    const float gain = gainOfDb(gainDb_), amount = static_cast<float>(amountPercent_) / 100;
    // At 40 % the taps are 0.4 of the design plus 0.6 of an impulse at the centre, all times the
    // gain; at 0 % only the scaled impulse is left.
    dspMulConst(baseTaps_.data(), gain * amount, blendedTaps_.data(), kDesignedTaps);
    blendedTaps_[kCentreTap] += gain * (1 - amount);
    analyser_.magnitudeSpectrum(blendedTaps_, blendedResponseDb_);
    // Only the curve for display loses the gain; the taps keep it.
    putPeakAtZero(blendedResponseDb_);
}

} // namespace tessaron::obverso
