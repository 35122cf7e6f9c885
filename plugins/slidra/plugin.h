// Slidra, the band equaliser: twenty fixed bands, or a finer curve from the points file "latest.sdv" in the settings
// folder. That file holds pairs of a frequency in Hz and a gain in dB, and is read whenever the rate is set.
#pragma once

#include "framework/plugin.h"
#include "framework/zoom_level.h"
#include "plugins/slidra/filters.h"
#include "plugins/slidra/parameters.h"

#include <filesystem>

namespace tessaron::slidra {

class SlidraVST final : public TesVSTPlugin {
public:
    explicit SlidraVST(vst::audioMasterCallback host);

    void getParameterName(int32_t index, char* text) const override;

private:
    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    void runCommand(int32_t command) override;
    void afterRateChange(const RateChange& /*change*/) override { readCurvePoints(); }

    bool usesCurve() const { return getParameter(kFilterMode) != 0; }
    void moveAllBands(BandCommand command);
    void applyBandGains();
    void rebuildBandFilters();
    void normalizeCurves();
    void readCurvePoints();
    template <class Filter>
    void install(PerChannel<Filter>& filters);

    PerChannel<SlidraFilter> bandFilters_;
    PerChannel<HiResGraphicFilter> curveFilters_;
    ZoomLevel zoomLevel_{kZoomIn};
    const std::filesystem::path pointsPath_;
};

} // namespace tessaron::slidra
