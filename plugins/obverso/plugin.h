// Obverso, the inverse filter: it flattens the long-term spectrum of its input, either by learning it as it goes
// ("Auto") or from one measured spectrum ("Manual"). The mode that is not in use keeps its state.
#pragma once

#include "framework/mailbox.h"
#include "framework/plugin.h"
#include "plugins/obverso/adaptive_filter.h"
#include "plugins/obverso/manual_filter.h"
#include "plugins/obverso/parameters.h"

namespace tessaron::obverso {

/// Levels in dB from 0 Hz to half the rate, on the bins of the editor's analyzer: two for each of the filters'.
using AnalyzerCurve = std::array<float, size_t{2} * kBins>;

class ObversoFilterVST final : public TesVSTPlugin {
public:
    explicit ObversoFilterVST(vst::audioMasterCallback host);

    /// The left channel's gain in the mode in use, or null if there is no new one. There is one for each block that
    /// the analyzer is fed; it stays valid until the next call. [UI thread]
    const AnalyzerCurve* collectCurve() { return curves_.collect(); }

    void clearState() override;
    void setAdaptation(bool on) override;
    /// The manual filters' measured spectra: a level in dB to a line, the left channel's 512 first.
    void getStateText(std::string& text) override;
    void setStateText(std::string_view text) override;

private:
    void processBlock(const Block& block) override;
    bool analyzerRuns() const override { return !isOn(kManualMode) || isOn(kRunAnalyzer); }
    void applyParameter(int32_t index) override;
    void retune(const RateChange& change) override;
    std::optional<std::string> displayText(int32_t index) const override;

    int32_t rateHz() const { return static_cast<int32_t>(getSampleRate()); }
    Band band() const;
    OutputShape outputShape() const { return static_cast<OutputShape>(integerSetting(kOutputShape)); }
    void keepLimitsApart(int32_t yielding);
    void configureEngines();
    void shapeEngines();
    void resetEngines();
    void buildFromAnalyzer();
    void rebuildFilters();
    void installFilters();
    void postCurve(bool manual);

    PerChannel<AdaptiveInverseFilter> engines_{AdaptiveInverseFilter(rateHz()), AdaptiveInverseFilter(rateHz())};
    PerChannel<ObversoFilter> filters_{ObversoFilter(rateHz()), ObversoFilter(rateHz())};
    Mailbox<AnalyzerCurve> curves_;
};

} // namespace tessaron::obverso
