// Duonull, the two-input canceller: the left input is the primary, the right one the reference, and both outputs carry
// the result. A delay on the primary is part of the reported latency.
#pragma once

#include "plugins/adaptive/plugin.h"
#include "plugins/duonull/canceller.h"
#include "plugins/duonull/parameters.h"

namespace tessaron::duonull {

class DuonullVST final : public adaptive::AdaptivePlugin {
public:
    explicit DuonullVST(vst::audioMasterCallback host);

private:
    void runEngines(const Block& block) override;
    const adaptive::NlmsFilter& graphedFilter() const override { return canceller_; }
    adaptive::Readings::Meter secondMeter() const override { return {meterDb(canceller_.levels().reference)}; }
    void applyParameter(int32_t index) override;
    int32_t compensatedDelay() const override;

    DelayChannel delayChannel() const { return isOn(kDelayChannel) ? DelayChannel::reference : DelayChannel::primary; }

    NlmsCanceller canceller_;
};

} // namespace tessaron::duonull
