// Obverso's window: the filter's settings above; below, the analyzer with the gain of the mode in use as a third
// trace and the band's limits as red lines. In Manual mode the analyzer's averaged input is what Build designs from.
//
// Each mode has a background and controls of its own; the other mode's are hidden, not lost. [UI thread]
#pragma once

#include "editor/editor.h"
#include "editor/spectrum_analyzer.h"
#include "plugins/obverso/plugin.h"

namespace tessaron::obverso {

class ObversoFilterEditor final : public TesVSTEditor {
public:
    explicit ObversoFilterEditor(ObversoFilterVST& plugin);

private:
    void build() override;
    int backgroundBitmap() const override;

    void buildAnalyzer();
    void buildChoices();
    void buildLevelAndBand();
    void buildAutoPanel();
    void buildManualPanel();
    void addSlider(gui::CPoint origin, gui::CRect field, const Value& value, int decimals, const char* unit);
    void addSlider(gui::CPoint origin, gui::CRect field, const Value& value, std::function<std::string()> text,
                   std::function<void(float)> typed);

    bool isManual() const { return plugin_.isOn(kManualMode); }

    ObversoFilterVST& plugin_;
    SpectrumAnalyzer* analyzer_ = nullptr;
};

} // namespace tessaron::obverso
