// Tollgen, the crossover: one 1024-tap linear-phase filter per channel, designed anew whenever a parameter changes.
#pragma once

#include "framework/fir_filter.h"
#include "framework/plugin.h"
#include "framework/real_fft.h"
#include "framework/zoom_level.h"
#include "plugins/tollgen/designs.h"
#include "plugins/tollgen/parameters.h"

namespace tessaron::tollgen {

class TollgenVST final : public TesVSTPlugin {
public:
    explicit TollgenVST(vst::audioMasterCallback host);

    /// The transform that a view of the response would use; the zoom commands size it.
    const DspRealFft& responseFft() const { return responseFft_; }

private:
    struct Edges {
        Parameter low, high;
    };
    static constexpr Edges kBands[] = {{kBandPassLow, kBandPassHigh}, {kBandStopLow, kBandStopHigh}};

    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    void runCommand(int32_t command) override;
    void retune(const RateChange& change) override;
    std::optional<std::string> displayText(int32_t index) const override;
    Range hzScale(int32_t index) const override;

    void keepEdgesApart(Edges edges, int32_t yielding);
    void storeHz(int32_t index, float frequencyHz);
    void designFilter();
    Taps designTaps() const;

    PerChannel<CFirFilter> filters_;
    ZoomLevel zoomLevel_{kZoomIn};
    DspRealFft responseFft_;
};

} // namespace tessaron::tollgen
