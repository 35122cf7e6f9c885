// The filter of the "Manual" mode, for one channel: 1024 linear-phase taps, centred on tap 512, that invert a measured
// spectrum.
//
// Designing touches nothing that processing reads, so it may run beside it; `install` puts the result into force and
// may not. Only construction allocates.
#pragma once

#include "framework/fir_filter.h"
#include "framework/real_fft.h"
#include "plugins/obverso/shaping.h"

namespace tessaron::obverso {

class ObversoFilter : public CFirFilter {
public:
    /// Starts with the design for a flat spectrum installed.
    explicit ObversoFilter(int32_t initialRateHz);

    void setAmount(int32_t percent);
    void setGainDb(float gainDb);
    void rebuild();

    void install();
    /// The response of the installed taps, with its peak at 0 dB.
    const Curve& responseDb() const { return responseDb_; }

    // These shape the filter from the next `rebuild` on.
    int32_t rateHz;
    Band band{.highLimitHz = 7187};
    OutputShape outputShape = OutputShape::flat;
    Curve measuredDb{};

private:
    using Taps = std::array<float, kDesignedTaps>;

    Curve buildTarget() const;
    void blend();

    int32_t amountPercent_ = 100;
    float gainDb_ = 0;
    DspRealFft analyser_{kDesignedTaps};
    Taps baseTaps_{};
    Taps blendedTaps_{};
    Curve blendedResponseDb_{};
    Curve responseDb_{};
};

} // namespace tessaron::obverso
