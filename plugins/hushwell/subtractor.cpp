/*
 * Turns each frame's spectrum into a gain per bin and applies it. The four steps of processFrame
 * must run in their order, since each reads what the earlier ones left in the members: power,
 * smoothed power, minimum, gain. configureForRate and setReduction prepare the tables that
 * computeGains reads; a new rate also restarts the noise search, while a new reduction leaves it
 * running.
 */
#include "plugins/hushwell/subtractor.h"

#include "framework/block.h"

#include <cmath>

namespace tessaron::hushwell {
namespace {

// Shared among the six sub-windows, so each covers about a quarter of a second.
constexpr float kSearchSeconds = 1.5f;
constexpr float kSmoothingSeconds = 0.1f;
constexpr float kNoiseScale = 0.7f;
constexpr float kGainFloor = 1e-5f;

// More is subtracted at low frequencies: the most at 0 Hz, half of that at the corner.
constexpr float kOverSubtractionMax = 10;
constexpr float kOverSubtractionCornerHz = 400;

// The floor keeps divisions finite. Without the ceiling, one huge sample would leave infinity in the averages for good.
constexpr float kLowestPower = 1e-11f;
constexpr float kHighestPower = 1e30f;

// Each is one vector instruction, and gives the bound for a value that is not a number.
float atLeast(float value, float bound) { return value > bound ? value : bound; }
float atMost(float value, float bound) { return value < bound ? value : bound; }

// The argument order matters: a value that is not a number leaves the old lowest in place.
void keepLower(std::span<float> lowest, std::span<const float> values) {
    for (size_t i = 0; i < lowest.size(); ++i)
        lowest[i] = atMost(values[i], lowest[i]);
}

} // namespace

SpectralSubtractor::SpectralSubtractor() {
    // tunedRate_ is still 0 here, so this call does not return early and fills the tables.
    configureForRate(static_cast<int32_t>(kDefaultRateHz));
    setReduction({});
}

void SpectralSubtractor::configureForRate(int32_t rateHz) {
    if (rateHz == tunedRate_)
        return;
    tunedRate_ = rateHz;
    const float framesPerSecond = static_cast<float>(rateHz) / OverlapAddFft::kHop;
    subWindowFrames_ = static_cast<int32_t>(std::ceil(kSearchSeconds * framesPerSecond / kSubWindows));
    // The share of the old average kept per frame. At 100 frames per second it would be exp(-0.1),
    // about 0.905.
    smoothing_ = std::exp(-1 / framesPerSecond / kSmoothingSeconds);
    // Multiplied by a bin's index, this is the bin's frequency over the corner's. The factor is
    // thus 10 at 0 Hz, 5 at 400 Hz and 2 at 1600 Hz.
    const float slope = static_cast<float>(rateHz) / (OverlapAddFft::kFftSize * kOverSubtractionCornerHz);
    for (size_t i = 0; i < kBins; ++i)
        overSubtraction_[i] = kOverSubtractionMax / (static_cast<float>(i) * slope + 1);
    clear();
}

void SpectralSubtractor::setReduction(const Reduction& reduction) {
    for (size_t i = 0; i < kBins; ++i) {
        // Integer division spreads the bins over the bands: the middle bin falls in band 10, and
        // the last stays within band 19.
        const float bandPercent = reduction.bandPercent[i * kBandCount / kBins];
        shape_[i] = (reduction.advancedMode ? bandPercent : reduction.masterPercent) / 100;
    }
    outputGain_ = std::pow(10.0f, 0.05f * reduction.outputGainDb);
}

void SpectralSubtractor::clear() {
    engine_.clear();
    smoothedPower_ = {};
    // The zeros hold the minimum at zero until all six sub-windows have been replaced, which is
    // why nothing noticeable is subtracted at first. currentSubWindow_ can stay where it is, as
    // the six are now alike.
    subWindows_ = {};
    minimum_ = {};
    frameCount_ = 0;
}

void SpectralSubtractor::process(std::span<const float> input, std::span<float> output) {
    engine_.process(input, output, [this](OverlapAddFft::Spectrum spectrum) { processFrame(spectrum); });
}

void SpectralSubtractor::processFrame(OverlapAddFft::Spectrum spectrum) {
    measurePower(spectrum);
    trackMinimum();
    computeGains();
    applyGains(spectrum);
}

void SpectralSubtractor::measurePower(OverlapAddFft::Spectrum spectrum) {
    for (size_t i = 0; i < kBins; ++i) {
        const float power = spectrum[i].re * spectrum[i].re + spectrum[i].im * spectrum[i].im;
        power_[i] = atMost(atLeast(power, kLowestPower), kHighestPower);
    }
    for (size_t i = 0; i < kBins; ++i)
        smoothedPower_[i] = smoothing_ * smoothedPower_[i] + (1 - smoothing_) * power_[i];
}

void SpectralSubtractor::trackMinimum() {
    if (++frameCount_ > subWindowFrames_)
        return startSubWindow();
    keepLower(subWindows_[currentSubWindow_], smoothedPower_);
    keepLower(minimum_, smoothedPower_);
}

// The oldest sub-window is forgotten, which is the only time that the minimum can rise.
void SpectralSubtractor::startSubWindow() {
    frameCount_ = 0;
    currentSubWindow_ = (currentSubWindow_ + 1) % kSubWindows;
    // If the sub-windows held 4, 7, 5, 9, 6 and 8, oldest first, and the smoothed power is now 10,
    // the 4 gives way to 10 and the minimum rises to 5.
    subWindows_[currentSubWindow_] = minimum_ = smoothedPower_;
    for (const Bins& subWindow : subWindows_)
        keepLower(minimum_, subWindow);
}

void SpectralSubtractor::computeGains() {
    for (size_t i = 0; i < kBins; ++i) {
        const float noise = atLeast(kNoiseScale * minimum_[i], kLowestPower);
        const float noiseShare = noise / power_[i];
        const float subtractionRatio = noiseShare * overSubtraction_[i] + 1;
        // With an over-subtraction of 2, noise of 0.01 and both powers at 1, the ratio is 1.02 and
        // the remainder about 0.9. With both powers at 0.0143, the ratio is 2.4 and the remainder
        // falls below zero, so the floor takes over.
        const float remainder = 1 - std::sqrt(subtractionRatio * noise / atLeast(smoothedPower_[i], kLowestPower));
        // The floor shrinks as the power grows, so that what is left of a fully reduced bin
        // depends on the noise and not on the momentary power. The upper bound matters when the
        // power drops far below the noise.
        const float gain = atMost(atLeast(remainder, kGainFloor * std::sqrt(noiseShare)), 1);
        // A gain of 0.2 with half the reduction becomes 0.6. A share of 0 leaves only the output
        // gain.
        gain_[i] = (1 - (1 - gain) * shape_[i]) * outputGain_;
    }
}

// The upper half mirrors the lower, so that the frame comes back real.
void SpectralSubtractor::applyGains(OverlapAddFft::Spectrum spectrum) const {
    for (size_t i = 0; i < kBins; ++i)
        spectrum[i] = {spectrum[i].re * gain_[i], spectrum[i].im * gain_[i]};
    // The bin at half the rate has no entry in the gain table and is silenced. Bin 0 has no mirror
    // image, so the loop below starts at 1.
    spectrum[kBins] = {};
    for (size_t i = 1; i < kBins; ++i)
        spectrum[spectrum.size() - i] = {spectrum[i].re, -spectrum[i].im};
}

} // namespace tessaron::hushwell
