// The unit in which every plug-in works: 2048 samples per channel at the internal rate.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace tessaron {

inline constexpr int32_t kMaxChannels = 2;
inline constexpr int32_t kBlockLength = 2048;

/// The rate of a new plug-in, and of one whose host runs at no standard rate.
inline constexpr float kDefaultRateHz = 16000;

using ChannelBlock = std::array<float, kBlockLength>;

template <class T>
using PerChannel = std::array<T, kMaxChannels>;

/// The input is finite; the plug-in fills the output of the first `channelCount` channels.
struct Block {
    int32_t channelCount;
    const PerChannel<ChannelBlock>& input;
    PerChannel<ChannelBlock>& output;
};

/// The bound of the engines whose output may not reach full scale.
inline constexpr float kFullScale = 0.999999f;

inline float clampToFullScale(float sample) { return std::min(std::max(sample, -kFullScale), kFullScale); }

} // namespace tessaron
