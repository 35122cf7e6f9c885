// A delay line for whole blocks: push a block, then read it as it was any number of samples earlier.
#pragma once

#include "framework/block.h"

namespace tessaron {

template <int32_t kLongestDelay>
class BlockDelay {
public:
    void push(const ChannelBlock& block) {
        writeIndex_ = (writeIndex_ + kBlockLength) % kRingLength;
        std::ranges::copy(block, &ring_[writeIndex_]);
        if (writeIndex_ == 0)
            std::ranges::copy(block, &ring_[kRingLength]);
    }

    /// A delay beyond the longest gives the longest.
    std::span<const float, kBlockLength> delayed(int32_t samples) const {
        const int32_t start = (writeIndex_ + kRingLength - std::min(samples, kLongestDelay)) % kRingLength;
        return std::span(ring_).subspan(start).template first<kBlockLength>();
    }

private:
    static constexpr int32_t kRingLength = ((kLongestDelay + kBlockLength - 1) / kBlockLength + 1) * kBlockLength;

    /// The first block is repeated behind the last, so that no read has to wrap.
    std::array<float, kRingLength + kBlockLength> ring_{};
    int32_t writeIndex_ = 0; ///< of the newest block
};

} // namespace tessaron
