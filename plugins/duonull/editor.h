// Duonull's window: the shared one, with the delay's channel and the reference's gain and level.
#pragma once

#include "plugins/adaptive/editor.h"
#include "plugins/duonull/plugin.h"

namespace tessaron::duonull {

class DuonullEditor final : public adaptive::AdaptiveEditor {
public:
    explicit DuonullEditor(DuonullVST& plugin);
};

} // namespace tessaron::duonull
