// Tineline, the hum remover: a comb that cancels a fundamental and its harmonics below a limit, and can follow it.
#pragma once

#include "framework/plugin.h"
#include "plugins/tineline/notch_channel.h"
#include "plugins/tineline/parameters.h"

namespace tessaron::tineline {

class CombVST final : public TesVSTPlugin {
public:
    explicit CombVST(vst::audioMasterCallback host);

    void setAdaptation(bool on) override { setParameterAutomated(kTrack, on ? 1 : 0); }

private:
    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    void retune(const RateChange& change) override;

    void applyFundamental();
    void applyLimit();
    void tuneChannels();
    float highestFundamentalHz();
    void showTrackedFundamental();
    float normalizedHz(Parameter index, float frequencyHz) const;

    // Under the busy lock.
    PerChannel<HarmonicNotchChannel> channels_;
    float fundamentalInForce_ = 0; ///< the stored value that the channels know of
};

} // namespace tessaron::tineline
