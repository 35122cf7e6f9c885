/*
 * Turns the host's stream into fixed blocks at the internal rate and back, one block late. A plan
 * is looked up from the host rate and handed to `configure`. Then `exchange` trades host samples
 * for finished ones at one shared position until the block is full. `gatherInputBlock` resets that
 * position and converts the input, the plug-in fills the output arrays it is handed, and
 * `emitOutputBlock` puts the result where the next `exchange` reads.
 */
#include "framework/block_road.h"

#include <bit>

namespace tessaron {
namespace {

constexpr RatePlan kUnresampled{static_cast<int32_t>(kDefaultRateHz), 1, 1, 0};

// Divisor and multiplier bring each rate to 16000 or 14700 Hz: 11025 * 4 / 3 = 14700, with host
// blocks of 2048 * 3 / 4 = 1536 samples. The last row must have the longest block, because
// `kLongestBlock` sizes the buffers from it.
constexpr RatePlan kRatePlans[] = {
    {8000, 1, 2, 128},  {11025, 3, 4, 128}, kUnresampled,       {22050, 3, 2, 256}, {32000, 2, 1, 256},
    {44100, 3, 1, 256}, {48000, 3, 1, 256}, {64000, 4, 1, 256}, {88200, 6, 1, 256}, {96000, 6, 1, 256},
};

constexpr int32_t kSnapToleranceHz = 500;
constexpr size_t kLongestBlock = std::end(kRatePlans)[-1].blockLength();

// The extra 1 in the upper bound lets a fraction pass: 44600.9 Hz still counts as 44100, 44601
// does not. A NaN fails every comparison and finds no plan.
const RatePlan* findPlan(float rateHz) {
    // Compared as floats, so that no rate has to fit an integer; a fraction of a hertz is dropped.
    for (const RatePlan& plan : kRatePlans)
        if (rateHz >= static_cast<float>(plan.snappedRateHz - kSnapToleranceHz) &&
            rateHz < static_cast<float>(plan.snappedRateHz + kSnapToleranceHz + 1))
            return &plan;
    return nullptr;
}

/// One NaN or infinity would stay in a recursive filter for good. Done on the bits, so that the loop vectorises.
void silenceNonFinite(std::span<float> samples) {
    constexpr uint32_t kExponent = 0x7F800000;
    for (float& sample : samples) {
        const auto bits = std::bit_cast<uint32_t>(sample);
        // An exponent with all bits set marks infinities and NaNs alike.
        sample = std::bit_cast<float>((bits & kExponent) == kExponent ? 0 : bits);
    }
}

struct Stage {
    CResample& resampler;
    int32_t factor;
};

/// Up by one factor, then down by the other; a factor of 1 is no stage.
void convertRate(std::span<const float> input, Stage up, std::span<float> between, Stage down, float* output) {
    const float* source = input.data();
    auto count = static_cast<unsigned>(input.size());
    if (up.factor > 1) {
        // Only two active stages need the buffer in between: at 11025 Hz, 1536 host samples become
        // 6144 there and then 2048 in `output`.
        float* target = down.factor > 1 ? between.data() : output;
        up.resampler.interpolate(source, target, count, count * up.factor, &count);
        source = target;
    }
    if (down.factor > 1)
        down.resampler.decimate(source, output, count, &count);
    else if (source != output)
        std::copy_n(source, count, output);
}

} // namespace

int32_t snapSampleRate(float rateHz) {
    const RatePlan* plan = findPlan(rateHz);
    return plan != nullptr ? plan->snappedRateHz : 0;
}

RatePlan planRate(float hostRateHz, bool resample) {
    const RatePlan* plan = findPlan(hostRateHz);
    if (plan == nullptr)
        return kUnresampled;
    return resample ? *plan : RatePlan{plan->snappedRateHz, 1, 1, 0};
}

BlockRoad::BlockRoad() : plan_(kUnresampled), upsampled_(kLongestBlock) {
    for (Channel& channel : channels_) {
        channel.hostInput.resize(kLongestBlock);
        channel.hostOutput.resize(kLongestBlock);
        channel.divisorResampler.reserve(kLongestBlock);
        channel.multiplierResampler.reserve(kLongestBlock);
    }
}

void BlockRoad::configure(const RatePlan& plan) {
    plan_ = plan;
    blockPosition_ = 0;
    for (Channel& channel : channels_) {
        std::ranges::fill(channel.hostInput, 0.0f);
        std::ranges::fill(channel.hostOutput, 0.0f);
        if (plan.rateDivisor > 1)
            channel.divisorResampler.setFactor(plan.rateDivisor);
        if (plan.rateMultiplier > 1)
            channel.multiplierResampler.setFactor(plan.rateMultiplier);
    }
}

int32_t BlockRoad::exchange(const float* const* inputs, float* const* outputs, int32_t first, int32_t end) {
    // With blocks of 6144 samples and the position at 6000, a call for 512 frames moves 144; the
    // caller has to convert the block and go on from `first` + 144. While the block is full, the
    // count is 0.
    const int32_t count = std::min(end - first, plan_.blockLength() - blockPosition_);
    // Every input before any output: a host that works in place may pair its buffers in any way.
    for (int32_t c = 0; c < channelCount_; ++c)
        std::copy_n(inputs[c] + first, count, channels_[c].hostInput.data() + blockPosition_);
    for (int32_t c = 0; c < channelCount_; ++c)
        std::copy_n(channels_[c].hostOutput.data() + blockPosition_, count, outputs[c] + first);
    blockPosition_ += count;
    return count;
}

Block BlockRoad::gatherInputBlock() {
    blockPosition_ = 0;
    for (int32_t c = 0; c < channelCount_; ++c) {
        Channel& channel = channels_[c];
        const auto input = std::span(channel.hostInput).first(plan_.blockLength());
        silenceNonFinite(input);
        convertRate(input, {channel.multiplierResampler, plan_.rateMultiplier}, upsampled_,
                    {channel.divisorResampler, plan_.rateDivisor}, internalInput_[c].data());
    }
    // The result refers to this object's own arrays, so the next gathering overwrites its input.
    return {channelCount_, internalInput_, internalOutput_};
}

void BlockRoad::emitOutputBlock() {
    for (int32_t c = 0; c < channelCount_; ++c) {
        Channel& channel = channels_[c];
        convertRate(internalOutput_[c], {channel.divisorResampler, plan_.rateDivisor}, upsampled_,
                    {channel.multiplierResampler, plan_.rateMultiplier}, channel.hostOutput.data());
    }
}

} // namespace tessaron
