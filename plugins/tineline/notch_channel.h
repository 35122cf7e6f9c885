// One channel of the hum remover. A three-tap comb around the fundamental's period is low-passed at the limit and
// added to the delayed input: harmonics below the limit cancel, and all above it passes. One thread at a time.
#pragma once

#include "framework/block_delay.h"
#include "framework/fir_filter.h"
#include "plugins/tineline/tracker.h"

namespace tessaron::tineline {

enum class HarmonicMode { all, even, odd };

class HarmonicNotchChannel {
public:
    static constexpr int32_t kLimitDelay = 511;
    using LimitTaps = std::array<float, 2 * kLimitDelay + 1>;

    struct Settings {
        float rateHz;
        HarmonicMode harmonicMode;
        float depthDb;
        bool tracking;
    };

    static LimitTaps designLimitLowPass(float limitHz, float rateHz);
    /// Needed before the first block; only the first call allocates.
    void setLimitTaps(const LimitTaps& taps) { limitFilter_.setTaps(taps); }

    void setFundamental(float fundamentalHz);
    /// As it was set, or where the tracker has taken it since.
    float fundamentalHz() const { return fundamentalHz_; }

    /// The output lags by the comb's period plus `kLimitDelay`.
    void processBlock(const Settings& settings, const ChannelBlock& input, ChannelBlock& output);

private:
    static constexpr int32_t kLongestDelay = 8600;

    int32_t period(const Settings& settings) const;
    void runComb(int32_t period, float combGain);

    float fundamentalHz_ = 60;
    FundamentalTracker tracker_;
    BlockDelay<kLongestDelay> ring_;
    ChannelBlock comb_{};
    CFirFilter limitFilter_;
};

} // namespace tessaron::tineline
