// Pentavo, the notch and slot filter bank: one 4096-tap filter per channel, designed from a set of bands.
//
// The plug-in keeps the designers, not its editor, because a host may switch the mode or move the floor from any
// thread while no window is open. Everything public may be called on any thread.
#pragma once

#include "framework/fir_filter.h"
#include "framework/plugin.h"
#include "framework/zoom_level.h"
#include "plugins/pentavo/band_file.h"
#include "plugins/pentavo/designer.h"
#include "plugins/pentavo/parameters.h"

#include <functional>

namespace tessaron::pentavo {

class PentavoVST final : public TesVSTPlugin {
public:
    explicit PentavoVST(vst::audioMasterCallback host);

    /// The filter that is heard.
    struct Design {
        bool passesBands = false; ///< slots, not notches
        BandList list;
        Mask responseDb{};
    };

    Design design();
    /// Changes whenever the design does.
    uint32_t revision() const { return revision_; }
    int32_t zoomLevel() const { return zoomLevel_.level(); }

    /// Lets `edit` work on the designer that is heard; the result is heard and kept in the shared file.
    void editBands(const std::function<void(BandDesigner&)>& edit);
    BandSet bandSet();
    void setBandSet(const BandSet& set);

    /// Takes over what the shared file holds now, which another instance may have changed.
    void reloadBandSet();
    /// False while the shared file could not be written.
    bool bandSetIsKept() const { return bandSetIsKept_; }

    void getStateText(std::string& text) override;
    /// A text that is no whole band set changes nothing.
    void setStateText(std::string_view text) override;

private:
    void processBlock(const Block& block) override;
    void applyParameter(int32_t index) override;
    void runCommand(int32_t command) override { zoomLevel_.follow(command); }
    void afterRateChange(const RateChange&) override { updateSampleRate(); }

    bool passesBands() const { return getParameter(kFilterMode) != 0; }
    BandDesigner& activeDesigner();
    void updateSampleRate();
    void sendTaps();
    void keepBandSet();

    PerChannel<CFirFilter> filters_;
    NotchDesigner notchDesigner_;
    SlotDesigner slotDesigner_;
    BandSettingsFile sharedFile_;
    std::atomic<bool> bandSetIsKept_{true};
    std::atomic<uint32_t> revision_{0};
    ZoomLevel zoomLevel_{kZoomIn};
};

} // namespace tessaron::pentavo
