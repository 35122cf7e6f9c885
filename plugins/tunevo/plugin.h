// Tunevo, the parametric equaliser: eight peaking bands and an output gain. The parameters are all its settings.
#pragma once

#include "framework/level_meter.h"
#include "framework/mailbox.h"
#include "framework/plugin.h"
#include "framework/zoom_level.h"
#include "plugins/tunevo/channel.h"
#include "plugins/tunevo/parameters.h"

namespace tessaron::tunevo {

class TunevoVST final : public TesVSTPlugin {
public:
    explicit TunevoVST(vst::audioMasterCallback host);

    /// The response without the output gain: a point for each of the analyzer's bins, from 0 Hz to half the rate.
    struct Traces {
        std::vector<float> activeDb;
        std::vector<float> totalDb; ///< of all bands, on or off; a line at -120 dB unless "ShInAct" asks for it
    };

    /// Computed from the parameters on every call. [any thread but the audio thread]
    Traces traces() const;
    int32_t zoomLevel() const { return zoomLevel_.level(); } // [any thread]
    /// The output's level, measured while an editor is open. [any thread]
    int32_t levelDb(int32_t channel) const { return meters_[channel].levelDb(); }

private:
    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    void runCommand(int32_t command) override;
    void retune(const RateChange& change) override;
    std::optional<std::string> displayText(int32_t index) const override;

    void keepFrequency(int band, const RateChange& change);
    bool limitWidth(int band);
    void limitWidthAndAnnounce(int band);
    Sections sections() const;
    void postSettings();

    Mailbox<EqSettings> settings_;
    PerChannel<ParametricEqChannel> channels_;
    PerChannel<LevelMeter> meters_;
    ZoomLevel zoomLevel_{kZoomIn};
};

} // namespace tessaron::tunevo
