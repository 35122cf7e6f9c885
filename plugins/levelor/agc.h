// Automatic gain control for one channel: raises quiet passages toward a peak level of 0.25 and never attenuates.
// The signal is delayed by 3 ms, so that the gain has fallen before a rise arrives. One thread at a time.
#pragma once

#include "framework/block_delay.h"

namespace tessaron::levelor {

class Agc {
public:
    struct Settings {
        float rateHz;
        float releaseMs;
        float maxGainDb;
    };

    void process(const Settings& settings, const ChannelBlock& input, ChannelBlock& output);

private:
    static constexpr int32_t kLongestDelay = 511;

    void followLevel(const Settings& settings, const ChannelBlock& input, ChannelBlock& levels);

    float envelope_ = 0;
    float smoothedLevel_ = 0;
    BlockDelay<kLongestDelay> ring_;
};

} // namespace tessaron::levelor
