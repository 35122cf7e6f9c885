// Limiter, compressor and expander for one channel: an envelope follower drives a static curve, whose gain is
// applied to the signal a look-ahead time later. One thread at a time.
#pragma once

#include "framework/block_delay.h"

namespace tessaron::levelor {

class Lce {
public:
    /// Levels above the limit come out at the limit. Those down to the threshold are pulled up toward it by one
    /// ratio, and those below fall away by the other.
    struct Curve {
        float limitDb;
        float compressDb;
        float compressRatio;
        float expandRatio;

        float gainForLevel(float level) const;
    };

    struct Settings {
        float rateHz;
        float attackMs; ///< this and the release: the time to cover 95 % of a step
        float releaseMs;
        float lookAheadMs;
        Curve curve;
    };

    void process(const Settings& settings, const ChannelBlock& input, ChannelBlock& output);

private:
    static constexpr int32_t kLongestDelay = 23999;

    void followLevel(const Settings& settings, const ChannelBlock& input, ChannelBlock& levels);

    float envelope_ = 0;
    BlockDelay<kLongestDelay> ring_;
};

} // namespace tessaron::levelor
