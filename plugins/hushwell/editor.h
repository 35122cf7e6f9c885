// Hushwell's window. Twenty sliders shape the reduction band by band in advanced mode; in basic mode the first sets
// one amount for all, and the others only show it.
#pragma once

#include "editor/editor.h"
#include "plugins/hushwell/plugin.h"

namespace tessaron::hushwell {

class HushwellEditor final : public TesVSTEditor {
public:
    explicit HushwellEditor(HushwellVST& plugin);

private:
    void build() override;
    void buildBandLabels();
    void buildBasicPanel();
    void buildAdvancedPanel();
    void buildOutput();

    bool isAdvanced() const { return plugin_.isOn(kMode); }

    HushwellVST& plugin_;
};

} // namespace tessaron::hushwell
