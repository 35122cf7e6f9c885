// Solvaro's window: the shared one, with a meter and a light for each channel and a choice of the taps shown.
#pragma once

#include "plugins/adaptive/editor.h"
#include "plugins/solvaro/plugin.h"

namespace tessaron::solvaro {

class TarquelEditor final : public adaptive::AdaptiveEditor {
public:
    explicit TarquelEditor(TarquelVST& plugin);
};

} // namespace tessaron::solvaro
