/*
 * Carries Hushwell's settings to one subtractor per channel and runs them. A changed setting makes
 * postReduction gather all amounts into one Reduction and post it; processBlock collects it before
 * touching any audio, so the amounts do not change within a block. Clearing and retuning reach the
 * subtractors directly instead.
 */
#include "plugins/hushwell/plugin.h"

namespace tessaron::hushwell {
namespace {

constexpr PluginInfo kInfo{.name = "Spectral Subtraction",
                           .headlessName = "Spectral Subtraction (no editor)",
                           .parameters = kParameters,
                           .analyzerChannel = kAnalyzerChannel};

} // namespace

HushwellVST::HushwellVST(vst::audioMasterCallback host) : TesVSTPlugin(host, kInfo) { postReduction(); }

void HushwellVST::clearState() {
    // Both objects last until the function returns, so the subtractors are cleared while both are
    // held.
    const Change change(*this);
    const HandOver handOver(*this);
    for (SpectralSubtractor& subtractor : subtractors_)
        subtractor.clear();
}

void HushwellVST::processBlock(const Block& block) {
    // Null leaves the previous amounts in force. A new reduction goes to all subtractors, even
    // those this block does not use.
    if (const Reduction* reduction = reduction_.collect())
        for (SpectralSubtractor& subtractor : subtractors_)
            subtractor.setReduction(*reduction);
    for (int32_t c = 0; c < block.channelCount; ++c) {
        subtractors_[c].process(block.input[c], block.output[c]);
        if (openEditor() != nullptr)
            meters_[c].measure(block.output[c]);
    }
}

void HushwellVST::applyParameter(int32_t index) {
    if (index == kClear)
        clearState();
    else if (index <= kMode)
        postReduction();
}

void HushwellVST::runCommand(int32_t command) {
    if (command < kNoAttenuation || command > kOnePercentMore)
        return;
    std::array<float, kBandCount> values;
    for (int band = 0; band < kBandCount; ++band)
        values[band] = getParameter(kFirstBand + band);
    // For example, kNormalize is 39 and kNoAttenuation 38, which gives BandCommand 1.
    applyBandCommand(static_cast<BandCommand>(command - kNoAttenuation), values);
    for (int band = 0; band < kBandCount; ++band)
        storeAndAnnounce(kFirstBand + band, values[band]);
    // Posted once after the last band, so the audio side gets the finished shape and not a
    // half-changed one.
    postReduction();
}

void HushwellVST::retune(const RateChange& change) {
    for (SpectralSubtractor& subtractor : subtractors_)
        subtractor.configureForRate(static_cast<int32_t>(getSampleRate()));
    // An unchanged rate makes configureForRate return early, so the switch needs a clear of its
    // own.
    if (change.byResampleSwitch)
        clearState();
}

void HushwellVST::postReduction() {
    // Each field is written anew, so nothing depends on what the draft held before.
    Reduction& reduction = reduction_.draft();
    reduction.advancedMode = isOn(kMode);
    reduction.masterPercent = setting(kMasterAttenuation);
    for (int band = 0; band < kBandCount; ++band)
        reduction.bandPercent[band] = setting(kFirstBand + band);
    reduction.outputGainDb = setting(kOutputGain);
    reduction_.post();
}

} // namespace tessaron::hushwell
