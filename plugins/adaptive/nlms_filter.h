// What the canceller and the predictor are both made of: a filter that learns, by normalised least mean squares, to
// estimate a target from a window of samples, and a gate that says when it may learn. An engine derives from it, keeps
// the histories and feeds it sample by sample. It has no lock: one thread at a time.
#pragma once

#include "plugins/adaptive/history.h"

#include <algorithm>
#include <array>
#include <span>

namespace tessaron::adaptive {

/// Which level must lie on which side of the threshold for the filter to adapt. The input is the signal to be cleaned.
enum class Condition { always, inputAbove, inputBelow, errorAbove, errorBelow, referenceAbove, referenceBelow };

class NlmsFilter {
public:
    struct Settings {
        bool adapt = false;
        float step = 0.001f;
        bool autoNormalize = true;
        bool outputsPrediction = false; ///< instead of the error
    };

    /// Powers that rise at once and fall slowly.
    struct Levels {
        float input = 0, error = 0, reference = 0;
    };

    Settings settings;

    void setAdaptCondition(Condition condition, float thresholdPower);
    /// The number of coefficients. A new one resets the filter.
    void setLength(int32_t length);
    int32_t length() const { return length_; }
    /// Forgets what was learnt and the levels, but not the signals' past.
    void reset();

    /// The taps, newest sample's first, and then the bias. Always finite.
    std::span<const float> getCoefficients() const { return std::span(coefficients_).first(length_); }
    /// Takes `length` values in the same order.
    void setCoefficients(std::span<const float> values) { std::copy_n(values.begin(), length_, coefficients_.begin()); }

    const Levels& levels() const { return levels_; }
    float gateLevel() const { return levels_.*gate_.source; }
    bool adaptedInLastBlock() const { return settings.adapt && gateOpened_; }

protected:
    /// Leaking taps shrink a little with every sample, whether they adapt or not.
    enum class Taps { lasting, leaking };

    explicit NlmsFilter(Taps taps) : taps_(taps) {}

    void beginBlock();
    /// Measures the newest sample of the signal that is filtered, by whose power the step is normalised.
    void followPower(float sample);
    /// Learns from the previous sample's error, then estimates `target` from `window`, of which `length` samples are
    /// read. Returns the output sample.
    float adaptAndFilter(float target, const float* window);
    void endBlock();

    float lastError() const { return lastError_; }
    static void followPeak(float& level, float sample);

    Levels levels_;

private:
    struct Gate {
        float Levels::*source = &Levels::input;
        float low = 0, high = 1; ///< both exclusive
    };

    float gatedStep();
    float updateAndEstimate(float correction, const float* window);

    alignas(16) std::array<float, kMaxLength> coefficients_{};
    int32_t length_ = 1024;
    Taps taps_;
    Gate gate_;
    bool gateOpened_ = false;
    float power_ = 1;
    float normalizedStep_ = 0;
    float blockStep_ = 0;
    float lastError_ = 0;
};

} // namespace tessaron::adaptive
