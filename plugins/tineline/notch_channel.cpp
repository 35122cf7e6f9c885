/*
 * Removes hum from one channel, block by block. The tracker, if on, first moves the fundamental,
 * which sets the comb's period; the block then enters the ring, and the comb reads it at three
 * delays. The comb's output is low-passed and added to the delayed input.
 */
#include "plugins/tineline/notch_channel.h"

#include "framework/windowed_design.h"

namespace tessaron::tineline {
namespace {

constexpr double kLimitFloorDb = 60;

/// The weight of the comb's outer taps. Its sign decides which multiples of half the comb's frequency cancel.
float combGain(const HarmonicNotchChannel::Settings& settings) {
    // A depth of 20 dB gives 0.225. As the depth grows the gain nears 0.25, where the two outer
    // taps together match the 0.5 that the middle tap leaves of the input.
    const float gain = (1 - std::pow(10.0f, -settings.depthDb / 20)) / 4;
    return settings.harmonicMode == HarmonicMode::odd ? gain : -gain;
}

} // namespace

HarmonicNotchChannel::LimitTaps HarmonicNotchChannel::designLimitLowPass(float limitHz, float rateHz) {
    const double cutoff = static_cast<double>(limitHz) / rateHz;
    LimitTaps taps;
    designWindowed(taps, kLimitDelay, kLimitDelay, kLimitFloorDb,
                   [cutoff](int32_t distance) { return idealLowPass(cutoff, distance); });
    return taps;
}

void HarmonicNotchChannel::setFundamental(float fundamentalHz) {
    fundamentalHz_ = fundamentalHz;
    tracker_.startFrom(fundamentalHz);
}

void HarmonicNotchChannel::processBlock(const Settings& settings, const ChannelBlock& input, ChannelBlock& output) {
    if (settings.tracking)
        fundamentalHz_ = tracker_.trackBlock(input, settings.rateHz, fundamentalHz_);
    const int32_t combPeriod = period(settings);
    ring_.push(input);
    runComb(combPeriod, combGain(settings));
    limitFilter_.process(comb_, output);
    // The input waits for the middle tap's delay plus the low-pass's own 511 samples, so that the
    // two line up and can cancel.
    dspAdd(output.data(), ring_.delayed(combPeriod + kLimitDelay).data(), output.data(), kBlockLength);
}

int32_t HarmonicNotchChannel::period(const Settings& settings) const {
    // At 48000 Hz, a 60 Hz fundamental gives a period of 800 for all harmonics and 400 for the odd
    // or even ones.
    const float spacingHz = settings.harmonicMode == HarmonicMode::all ? fundamentalHz_ : 2 * fundamentalHz_;
    return static_cast<int32_t>(std::lround(settings.rateHz / spacingHz));
}

void HarmonicNotchChannel::runComb(int32_t period, float combGain) {
    const auto newest = ring_.delayed(0), middle = ring_.delayed(period), oldest = ring_.delayed(2 * period);
    for (int32_t i = 0; i < kBlockLength; ++i)
        comb_[i] = combGain * (newest[i] + oldest[i]) - 0.5f * middle[i];
}

} // namespace tessaron::tineline
