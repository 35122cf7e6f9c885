// The window of both adaptive filters: the taps that the filter has learnt, the levels that open its gate, the spectra,
// and the controls of the parameters that the two share. Each plug-in describes what is its own in a table.
//
// The window belongs to the user-interface thread. The audio thread leaves its readings (taps, levels, lights) in the
// plug-in's mailbox, and the window takes the newest when it is idle.
#pragma once

#include "editor/editor.h"
#include "plugins/adaptive/plugin.h"

namespace tessaron {
class Graph;
}

namespace tessaron::adaptive {

/// A menu and the parameter that it sets.
struct MenuPlace {
    int32_t parameter;
    gui::CPoint origin;
};

/// A vertical slider, and the field below it in which its value is typed.
struct SliderPlace {
    int32_t parameter;
    gui::CRect slider;
    gui::CRect field;
};

/// A level meter and the light of its gate above it.
struct MeterPlace {
    gui::CRect bar;
    std::optional<gui::CPoint> light;
    bool marksThreshold;
    const char* caption = nullptr; ///< below the bar
};

/// The bitmaps of the analyzer's zoom buttons, the only ones whose identifiers differ between the two skins.
struct ZoomBitmaps {
    int zoomIn, zoomOut, zoomReset;
};

struct EditorTable {
    const gui::Skin& skin;
    AnalyzerParameters analyzer;
    ZoomBitmaps zoomBitmaps;

    gui::CRect delaySlider;
    std::optional<MenuPlace> delayChannel;
    gui::CRect thresholdSlider;
    gui::CRect thresholdField;
    std::optional<SliderPlace> referenceGain;
    /// One for each condition, in the order of `Condition`.
    std::span<const gui::CPoint> conditions;
    gui::CPoint adaptSwitch;
    /// In the order of the readings' meters.
    std::span<const MeterPlace> monoMeters;
    std::span<const MeterPlace> stereoMeters;

    int32_t graphZoom;
    int32_t trackTapPeak;
    std::optional<MenuPlace> graphChannel;
};

class AdaptiveEditor : public TesVSTEditor {
protected:
    AdaptiveEditor(AdaptivePlugin& plugin, const EditorTable& table);

private:
    void build() override;
    void buildFilter();
    void buildGate();
    void buildMeters();
    void addMeters(std::span<const MeterPlace> places);
    void buildOutput();
    void buildTapGraph();
    void buildTapControls();
    void takeReadings();

    AdaptivePlugin& plugin_;
    const EditorTable& table_;
    Graph* tapGraph_ = nullptr;
    std::array<Readings::Meter, 2> meters_;
};

} // namespace tessaron::adaptive
