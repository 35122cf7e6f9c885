// Solvaro, the one-channel adaptive filter: a predictor for each channel, both set alike.
#pragma once

#include "plugins/adaptive/plugin.h"
#include "plugins/solvaro/parameters.h"
#include "plugins/solvaro/predictor.h"

namespace tessaron::solvaro {

class TarquelVST final : public adaptive::AdaptivePlugin {
public:
    explicit TarquelVST(vst::audioMasterCallback host);

private:
    void runEngines(const Block& block) override;
    const adaptive::NlmsFilter& graphedFilter() const override;
    adaptive::Readings::Meter secondMeter() const override;
    void applyParameter(int32_t index) override;

    PerChannel<NlmsPredictor> predictors_;
};

} // namespace tessaron::solvaro
