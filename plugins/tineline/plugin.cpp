/*
 * Runs each audio channel through its own comb and keeps the stored fundamental and limit in step
 * with what the combs use. A changed parameter goes through applyFundamental or applyLimit, where
 * the one just set yields to the other. With tracking on, values also travel the other way: after
 * each block the fundamental of channel 0 is written back to the parameter. fundamentalInForce_
 * links the two directions.
 */
#include "plugins/tineline/plugin.h"

#include <cmath>

namespace tessaron::tineline {
namespace {

constexpr PluginInfo kInfo{
    .headlessName = "Comb (no editor)", .parameters = kParameters, .analyzerChannel = kAnalyzerChannel};

} // namespace

CombVST::CombVST(vst::audioMasterCallback host) : TesVSTPlugin(host, kInfo) { applyInitialValues(); }

void CombVST::processBlock(const Block& block) {
    const HarmonicNotchChannel::Settings settings{.rateHz = getSampleRate(),
                                                  .harmonicMode = static_cast<HarmonicMode>(integerSetting(kHarmonics)),
                                                  .depthDb = setting(kDepth),
                                                  .tracking = isOn(kTrack)};
    for (int32_t c = 0; c < block.channelCount; ++c)
        channels_[c].processBlock(settings, block.input[c], block.output[c]);
    if (settings.tracking)
        showTrackedFundamental();
}

// The host is not told, or it would record the tracker's every step as automation.
void CombVST::showTrackedFundamental() {
    const float tracked = normalizedHz(kFundamental, channels_[0].fundamentalHz());
    // The store depends on the parameter still holding fundamentalInForce_, so a value set
    // meanwhile is not overwritten by the tracker. The member moves only if the store took place.
    if (storeIfStill(kFundamental, fundamentalInForce_, tracked))
        fundamentalInForce_ = tracked;
}

void CombVST::applyParameter(int32_t index) {
    if (index == kFundamental)
        applyFundamental();
    if (index == kLimit)
        applyLimit();
}

void CombVST::retune(const RateChange& change) {
    if (change.keepsHz) {
        const float limitHz = kLimitHz.atRate(change.oldRateHz).exactValue(getParameter(kLimit));
        // At an unchanged rate the stored limit is announced as it is, which spares it a trip
        // through hertz and back.
        const bool sameRate = change.oldRateHz == getSampleRate();
        storeAndAnnounce(kLimit, sameRate ? getParameter(kLimit) : normalizedHz(kLimit, limitHz));
        // The range of the fundamental is fixed at 45 to 1000 Hz, so its stored value means the
        // same at any rate.
        storeAndAnnounce(kFundamental, getParameter(kFundamental));
    }
    // The fundamental stays; if the two have come too close, the limit yields.
    tuneChannels();
    // Comes after tuneChannels because it compares the limit with the fundamentals that the
    // channels hold, not with the parameter.
    applyLimit();
}

void CombVST::applyFundamental() {
    const HandOver handOver(*this);
    // With a limit of 1001 Hz the highest fundamental is 500 Hz, and a setting of 600 Hz is stored
    // back as 500.
    const float highestHz = std::trunc(setting(kLimit) / 2);
    if (setting(kFundamental) > highestHz)
        storeParameter(kFundamental, normalizedHz(kFundamental, highestHz));
    tuneChannels();
}

void CombVST::tuneChannels() {
    fundamentalInForce_ = getParameter(kFundamental);
    for (HarmonicNotchChannel& channel : channels_)
        channel.setFundamental(kFundamentalHz.value(fundamentalInForce_));
}

void CombVST::applyLimit() {
    // This reads the channels, so a fundamental that the tracker has moved counts too: 59.95 Hz
    // asks for a limit of at least 119 Hz.
    const float lowestHz = std::trunc(2 * highestFundamentalHz());
    if (setting(kLimit) < lowestHz)
        storeParameter(kLimit, normalizedHz(kLimit, lowestHz));
    // One design serves both channels, and it is finished before the HandOver is taken, which then
    // covers only the passing on of the taps.
    const auto taps = HarmonicNotchChannel::designLimitLowPass(setting(kLimit), getSampleRate());
    const HandOver handOver(*this);
    for (HarmonicNotchChannel& channel : channels_)
        channel.setLimitTaps(taps);
}

float CombVST::highestFundamentalHz() {
    const HandOver handOver(*this);
    return std::max(channels_[0].fundamentalHz(), channels_[1].fundamentalHz());
}

// Frequencies are cut to whole hertz, so a value that came back a hair short would be shown and restored 1 Hz lower.
float CombVST::normalizedHz(Parameter index, float frequencyHz) const {
    // The spacing of floats just below 1, so a subtraction changes any value that the loop can
    // meet. Over the 955 Hz of the fundamental's range it is worth about 0.00006 Hz. Going down
    // raises the frequency only because both frequency ranges are inverted.
    constexpr float kFinestStep = 0x1p-24f;
    const Range range = rangeOf(index);
    float normalized = range.normalized(frequencyHz);
    while (normalized > 0 && range.exactValue(normalized) < frequencyHz)
        normalized -= kFinestStep;
    return normalized;
}

} // namespace tessaron::tineline
