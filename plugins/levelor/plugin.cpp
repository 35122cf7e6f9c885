/*
 * Runs a block's channels through one of two engines, chosen by the gain mode, with settings
 * gathered from the stored parameters. Threshold and limit take a detour: applyParameter copies
 * each into an atomic only while the stored pair is in order, and lceSettings reads those copies.
 */
#include "plugins/levelor/plugin.h"

namespace tessaron::levelor {
namespace {

constexpr PluginInfo kInfo{
    .headlessName = "Gain Stage (no editor)", .parameters = kParameters, .analyzerChannel = kAnalyzerChannel};

} // namespace

GainVST::GainVST(vst::audioMasterCallback host) : TesVSTPlugin(host, kInfo) {}

void GainVST::processBlock(const Block& block) {
    // Generic because the two engines take different settings types. The settings are gathered
    // once per block, so its channels share them.
    const auto run = [&](auto& engines, const auto& settings) {
        for (int32_t c = 0; c < block.channelCount; ++c)
            engines[c].process(settings, block.input[c], block.output[c]);
    };
    if (getParameter(kGainMode) == 1)
        run(lce_, lceSettings());
    else
        run(agc_, agcSettings());
}

void GainVST::applyParameter(int32_t index) {
    // Stored levels of -5 and -10 fail the test. Raising the limit to 0 then applies the limit
    // alone; the threshold waits for its own next call.
    if (index == kThreshold && levelsAreInOrder())
        compressDb_ = exactSetting(kThreshold);
    if (index == kLimit && levelsAreInOrder())
        limitDb_ = exactSetting(kLimit);
}

// A restored threshold may have been refused against the limit of before.
bool GainVST::isInForce(int32_t index, float value) const {
    if (index == kThreshold && levelsAreInOrder())
        return compressDb_ == kLevelDb.exactValue(value);
    return TesVSTPlugin::isInForce(index, value);
}

Agc::Settings GainVST::agcSettings() const {
    return {.rateHz = getSampleRate(), .releaseMs = setting(kAgcRelease), .maxGainDb = setting(kMaxGain)};
}

Lce::Settings GainVST::lceSettings() const {
    return {.rateHz = getSampleRate(),
            .attackMs = exactSetting(kAttack),
            .releaseMs = exactSetting(kRelease),
            .lookAheadMs = exactSetting(kLookAhead),
            .curve = {.limitDb = limitDb_,
                      .compressDb = compressDb_,
                      .compressRatio = exactSetting(kCompressRatio),
                      .expandRatio = exactSetting(kExpandRatio)}};
}

} // namespace tessaron::levelor
