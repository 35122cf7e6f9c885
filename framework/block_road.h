// The way of the audio between a host's calls, of any length and rate, and the plug-in's fixed blocks.
//
// Host samples are collected while the previous block plays out. A full block is brought to the internal rate, which
// is the host's times `rateMultiplier` over `rateDivisor`, and back. Nothing here allocates after construction.
#pragma once

#include "framework/block.h"
#include "framework/resampler.h"

#include <vector>

namespace tessaron {

/// The standard rate within 500 Hz of `rateHz`, or 0.
int32_t snapSampleRate(float rateHz);

struct RatePlan {
    int32_t snappedRateHz;
    int32_t rateDivisor;
    int32_t rateMultiplier;
    int32_t extraLatency; ///< the resamplers' delay, in host samples

    constexpr int32_t toHostSamples(int32_t internal) const { return internal * rateDivisor / rateMultiplier; }
    constexpr int32_t blockLength() const { return toHostSamples(kBlockLength); }
    constexpr int32_t latency() const { return blockLength() + extraLatency; }
    constexpr int32_t internalRateHz() const { return snappedRateHz * rateMultiplier / rateDivisor; }
};

RatePlan planRate(float hostRateHz, bool resample);

class BlockRoad {
public:
    BlockRoad();

    /// Drops the block in progress; the next one plays silence.
    void configure(const RatePlan& plan);
    const RatePlan& plan() const { return plan_; }

    void setChannelCount(int32_t count) { channelCount_ = count; }
    bool blockIsFull() const { return blockPosition_ == plan_.blockLength(); }

    /// Takes in and plays out the frames from `first` to `end` that the block has room for. Returns their number.
    int32_t exchange(const float* const* inputs, float* const* outputs, int32_t first, int32_t end);
    /// Brings the full block to the internal rate and begins the next.
    Block gatherInputBlock();
    /// Brings the processed block back, to be played from now on.
    void emitOutputBlock();

private:
    struct Channel {
        std::vector<float> hostInput;
        std::vector<float> hostOutput;
        CResample divisorResampler;
        CResample multiplierResampler;
    };

    RatePlan plan_;
    int32_t channelCount_ = kMaxChannels;
    int32_t blockPosition_ = 0;
    PerChannel<Channel> channels_;
    PerChannel<ChannelBlock> internalInput_{};
    PerChannel<ChannelBlock> internalOutput_{};
    std::vector<float> upsampled_;
};

} // namespace tessaron
