// Hushwell, the noise reducer: a spectral subtractor per channel, weighted by one master amount or by twenty bands.
#pragma once

#include "framework/level_meter.h"
#include "framework/mailbox.h"
#include "framework/plugin.h"
#include "plugins/hushwell/parameters.h"
#include "plugins/hushwell/subtractor.h"

namespace tessaron::hushwell {

class HushwellVST final : public TesVSTPlugin {
public:
    explicit HushwellVST(vst::audioMasterCallback host);

    /// Starts the search for the noise afresh. [any thread]
    void clearState() override;

    /// The output's level, measured while an editor is open. [any thread]
    int32_t levelDb(int32_t channel) const { return meters_[channel].levelDb(); }

private:
    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    void runCommand(int32_t command) override;
    void retune(const RateChange& change) override;

    void postReduction();

    Mailbox<Reduction> reduction_;
    PerChannel<SpectralSubtractor> subtractors_;
    PerChannel<LevelMeter> meters_;
};

} // namespace tessaron::hushwell
