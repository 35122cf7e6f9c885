// Noise reduction for one channel by spectral subtraction. The noise in each bin is taken from the lowest smoothed
// power of the last second and a half, which speech does not reach. Until that much has been heard, nothing is taken
// away. The output lags by `OverlapAddFft::kDelay`. One thread at a time; only construction allocates.
#pragma once

#include "framework/overlap_add_fft.h"

#include <cstdint>

namespace tessaron::hushwell {

inline constexpr int kBandCount = 20;

/// The bands divide the range up to half the rate evenly.
constexpr int32_t bandCentreHz(int band, int32_t rateHz) { return rateHz / 2 * (2 * band + 1) / (2 * kBandCount); }

/// How much of the possible reduction is made.
struct Reduction {
    bool advancedMode = false;                   ///< the bands decide, not the master
    float masterPercent = 100;                   ///< 0 to 100
    std::array<float, kBandCount> bandPercent{}; ///< 0 to 100
    float outputGainDb = 0;
};

class SpectralSubtractor {
public:
    SpectralSubtractor();

    /// Starts over if the rate is a new one. The reduction stays.
    void configureForRate(int32_t rateHz);
    void setReduction(const Reduction& reduction);
    /// Forgets the noise and the signal.
    void clear();

    /// Whole sub-blocks of `OverlapAddFft` only.
    void process(std::span<const float> input, std::span<float> output);

private:
    static constexpr size_t kBins = OverlapAddFft::kFftSize / 2;
    static constexpr size_t kSubWindows = 6;
    using Bins = std::array<float, kBins>;

    void processFrame(OverlapAddFft::Spectrum spectrum);
    void measurePower(OverlapAddFft::Spectrum spectrum);
    void trackMinimum();
    void startSubWindow();
    void computeGains();
    void applyGains(OverlapAddFft::Spectrum spectrum) const;

    int32_t tunedRate_ = 0;
    int32_t subWindowFrames_ = 0; ///< after the one that starts a sub-window
    float smoothing_ = 0;
    Bins overSubtraction_{};

    Bins shape_{}; ///< the share of the reduction that is made
    float outputGain_ = 1;

    OverlapAddFft engine_;
    Bins power_{};
    Bins smoothedPower_{};
    std::array<Bins, kSubWindows> subWindows_{}; ///< a ring of the lowest smoothed powers in each stretch of time
    size_t currentSubWindow_ = 0;
    int32_t frameCount_ = 0;
    Bins minimum_{}; ///< over all sub-windows
    Bins gain_{};
};

} // namespace tessaron::hushwell
