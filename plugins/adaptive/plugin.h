// The base of the canceller and the predictor: their common parameters, their coefficient files and what their editors
// show. The engines take their settings from the stored parameters at the start of each block, so only a change to the
// coefficients themselves needs a hand-over.
//
// Freezing loads the coefficient files until `setAdaptation` is first called; from then on it saves them.
#pragma once

#include "framework/level_meter.h"
#include "framework/mailbox.h"
#include "framework/plugin.h"
#include "plugins/adaptive/nlms_filter.h"
#include "plugins/adaptive/parameters.h"

namespace tessaron::adaptive {

/// The state after a block, for an editor.
struct Readings {
    struct Meter {
        int32_t levelDb = kMeterBottomDb;
        bool gateLight = false;
    };

    /// The tap graph's points; the last is the bias.
    std::span<const float> coefficients() const { return std::span(storage).first(length); }

    /// The predictor's two channels; the canceller's gate and, without a light, its reference.
    std::array<Meter, 2> meters;
    int32_t length = 0;
    std::array<float, kMaxLength> storage{};
};

class AdaptivePlugin : public TesVSTPlugin {
public:
    void clearState() final; // [any thread]
    /// What an editor's Adapt switch calls. [any thread]
    void setAdaptation(bool on) final;

    /// Null unless a block was processed, or the coefficients changed, with the editor open since the last call. Valid
    /// until the next. [UI thread]
    const Readings* collectReadings() { return readings_.collect(); }
    /// Leaves the present readings for an open editor without waiting for a block, as for a window that opens while
    /// no audio runs. [any thread]
    void postReadingsNow();

protected:
    struct Engine {
        NlmsFilter& filter;
        const char* fileName;
    };

    using TesVSTPlugin::TesVSTPlugin;

    /// For the end of a plug-in's constructor. The second engine rests while the input is mono.
    void startWith(std::vector<Engine> engines);
    void applyParameter(int32_t index) override;

    // [audio thread]
    virtual void runEngines(const Block& block) = 0;
    virtual const NlmsFilter& graphedFilter() const = 0;
    virtual Readings::Meter secondMeter() const = 0;
    static Readings::Meter gateMeter(const NlmsFilter& filter);

private:
    void processBlock(const Block& block) final;
    void retune(const RateChange& change) final;

    void configure(NlmsFilter& filter) const;
    /// Only while processing is kept out, since the audio thread posts too.
    void postReadings();
    void offerReadings();
    void resize();
    void freeze();
    void readCoefficientFile(const Engine& engine);
    void writeCoefficientFile(const Engine& engine);

    std::vector<Engine> engines_;
    bool loadOnFreeze_ = true;
    bool switchedByUser_ = false;
    Mailbox<Readings> readings_;
};

} // namespace tessaron::adaptive
