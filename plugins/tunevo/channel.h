// The equaliser's signal path for one channel: eight sections in series, a gain and a clip. One thread at a time.
#pragma once

#include "framework/block.h"
#include "plugins/tunevo/section.h"

namespace tessaron::tunevo {

struct EqSettings {
    Sections sections;
    float outputGain = 1;
};

/// A section at work, or with vectors several.
template <class T>
struct Stage {
    T b0, a1, a2, mix;
    T x1, x2, y1, y2;

    T step(T x) {
        const T y = b0 * (x - x2) + a2 * y2 + a1 * y1;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return x + mix * y;
    }
};

class ParametricEqChannel {
public:
    /// A section that is off keeps filtering, so that it has no stale history when it is switched on.
    void configure(const EqSettings& settings);
    void process(const ChannelBlock& input, ChannelBlock& output);

private:
    void filterTogether();

    std::array<Stage<double>, kBandCount> stages_{};
    float outputGain_ = 1;
    std::array<double, kBlockLength> work_{};
};

} // namespace tessaron::tunevo
