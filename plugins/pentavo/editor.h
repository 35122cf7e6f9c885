// Pentavo's window. The user picks a band or a series in the analyzer, or adds one, and shapes it with the sliders.
#pragma once

#include "editor/editor.h"
#include "editor/spectrum_analyzer.h"
#include "plugins/pentavo/plugin.h"

namespace tessaron::pentavo {

class PentavoEditor final : public TesVSTEditor, private AnalyzerListener {
public:
    explicit PentavoEditor(PentavoVST& plugin);

private:
    /// With the filter mode, it makes the six edit modes.
    enum class Selection { none, band, series };
    struct Field;

    void build() override;
    int backgroundBitmap() const override;
    void buildEditPanel();
    void buildCommands();
    void addSlider(gui::CPoint origin, const Value& value, int decimals, const char* unit);
    void followPlugin();

    Value fieldValue(const Field& field);
    Range fieldRange(const Field& field) const;
    void setField(const Field& changed, float setting);
    void select(Selection selection, int index = -1);
    std::optional<HarmonicSeries> selectedEntry() const;

    void addBand();
    void addSeries();
    void addDtmfSet();
    void deleteSelection();

    void analyzerClicked(int frequencyHz, int levelDb) override;
    void analyzerDragged(int frequencyHz, int levelDb) override;
    bool reaches(const FilterBand& band, float topHz, float frequencyHz, float levelDb) const;

    PentavoVST& plugin_;
    SpectrumAnalyzer* analyzer_ = nullptr;
    PentavoVST::Design design_; ///< as last read
    Selection selection_ = Selection::none;
    int selectedIndex_ = -1;
    /// What the sliders show. Of a band only `first` counts, and with nothing selected only its centre.
    HarmonicSeries shown_;
    float gripHz_ = 0; ///< from the selection's centre to the pointer that drags it
};

} // namespace tessaron::pentavo
