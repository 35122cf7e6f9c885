// Levelor, the gain stage: either an automatic gain control or a look-ahead limiter, compressor and expander.
// The engines are given the stored settings with every block, so no change has to wait for the audio.
#pragma once

#include "framework/plugin.h"
#include "plugins/levelor/agc.h"
#include "plugins/levelor/lce.h"
#include "plugins/levelor/parameters.h"

namespace tessaron::levelor {

class GainVST final : public TesVSTPlugin {
public:
    explicit GainVST(vst::audioMasterCallback host);

private:
    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    bool isInForce(int32_t index, float value) const override;

    float exactSetting(Parameter index) const { return rangeOf(index).exactValue(getParameter(index)); }
    bool levelsAreInOrder() const { return exactSetting(kThreshold) < exactSetting(kLimit); }
    Agc::Settings agcSettings() const;
    Lce::Settings lceSettings() const;

    PerChannel<Agc> agc_;
    PerChannel<Lce> lce_;

    // A level that would not leave the threshold below the limit is stored but not applied. So it is with the
    // initial values, which leave these two in force.
    std::atomic<float> compressDb_{-50};
    std::atomic<float> limitDb_{-10};
};

} // namespace tessaron::levelor
