/*
 * Passes Duonull's settings and channels to its canceller. Before each block runEngines hands over
 * the delay, its channel and the reference gain, so a changed setting takes effect with the next
 * block. The other two methods keep the reported latency in step with the delay.
 */
#include "plugins/duonull/plugin.h"

namespace tessaron::duonull {
namespace {

constexpr PluginInfo kInfo{.name = "Duonull",
                           .headlessName = "Duonull (no editor)",
                           .parameters = kParameters,
                           .analyzerChannel = kAnalyzerChannel,
                           .minChannels = 2};

enum Input { kPrimary, kReference };

} // namespace

DuonullVST::DuonullVST(vst::audioMasterCallback host) : AdaptivePlugin(host, kInfo) {
    startWith({{canceller_, "duonull_coeffs1.txt"}});
}

void DuonullVST::runEngines(const Block& block) {
    canceller_.setDelay(integerSetting(adaptive::kDelay));
    canceller_.setDelayChannel(delayChannel());
    canceller_.setReferenceGain(kReferenceGainDb.exactValue(getParameter(kReferenceGain)));
    canceller_.processBlock(block.input[kReference], block.input[kPrimary], block.output[0]);
    block.output[1] = block.output[0];
}

void DuonullVST::applyParameter(int32_t index) {
    AdaptivePlugin::applyParameter(index);
    // With the delay on the reference, compensatedDelay gives 0 whatever its length, so a new
    // length matters only on the primary.
    if (index == kDelayChannel || (index == adaptive::kDelay && delayChannel() == DelayChannel::primary))
        reportLatency();
}

int32_t DuonullVST::compensatedDelay() const {
    return delayChannel() == DelayChannel::primary ? integerSetting(adaptive::kDelay) : 0;
}

} // namespace tessaron::duonull
