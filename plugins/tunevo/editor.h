// Tunevo's window. It shows one band at a time; the analyzer draws the response of the bands that are on.
#pragma once

#include "editor/editor.h"
#include "plugins/tunevo/plugin.h"

namespace tessaron::tunevo {

class TunevoEditor final : public TesVSTEditor {
public:
    explicit TunevoEditor(TunevoVST& plugin);

private:
    void build() override;
    void buildBandChoice();
    void buildBandControls();
    void buildOutput();
    void buildCommands();
    void followCurves(SpectrumAnalyzer& analyzer);

    /// The parameter of the shown band whose run of eight begins at `first`.
    Value bandParameter(int32_t first);

    TunevoVST& plugin_;
    int selectedBand_ = 0; ///< outlives the window
};

} // namespace tessaron::tunevo
