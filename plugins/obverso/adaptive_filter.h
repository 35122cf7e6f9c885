// The engine of the "Auto" mode, for one channel: it learns the inverse of the signal's spectrum, frame by frame, and
// applies it. The output lags by `OverlapAddFft::kDelay` and is not clamped.
//
// One thread at a time. Only construction allocates.
#pragma once

#include "framework/overlap_add_fft.h"
#include "plugins/obverso/shaping.h"

namespace tessaron::obverso {

class AdaptiveInverseFilter {
public:
    struct Settings {
        int32_t rateHz;
        Band band{.lowLimitHz = 150, .highLimitHz = rateHz / 2};
        float amount = 1; ///< from no filtering at 0 to the whole inverse at 1
        float fixedGain = 1;
        bool autoGainOn = true;
        bool adaptOn = true;
        float adaptRate = 0.001f; ///< per frame, of the inverse and of the automatic gain
    };

    explicit AdaptiveInverseFilter(int32_t rateHz) : settings{rateHz} { reset(true); }

    /// Forgets what was learnt.
    void reset(bool alsoTilt);
    /// Also to be called after a change of rate.
    void setOutputShape(OutputShape shape);

    /// Whole sub-blocks of `OverlapAddFft` only.
    void process(std::span<const float> in, std::span<float> out);

    /// The linear gains that the last frame got.
    Curve copyCurve() const { return curve_; }

    Settings settings; ///< in force from the next frame

private:
    /// The bins above repeat the last of these, so that the empty top of a resampled signal is not raised.
    static constexpr int32_t kUsedBins = 460;

    using Magnitudes = std::array<float, kBins + 1>;

    void processFrame(OverlapAddFft::Spectrum spectrum);
    void adapt(const Magnitudes& magnitudes);
    void buildCurve(float gain);
    void limitBand();
    void rampAway(int32_t limitBin, int32_t direction, int32_t length, float target);
    void applyCurve(OverlapAddFft::Spectrum spectrum) const;
    void followLevel(const Magnitudes& magnitudes, float gain);

    Curve averageInverse_{};
    Curve curve_{};
    Curve tilt_{};
    float autoGain_ = 1;
    OverlapAddFft stft_;
};

} // namespace tessaron::obverso
