// All that the framework and the plug-in classes know of an editor, so that a headless library holds no view code.
//
// Parameters, the rate, curves and meter readings do not pass through here: an open editor reads them when it is idle.
#pragma once

#include "framework/block.h"

namespace tessaron {

class EditorLink {
public:
    /// Whether the window is open. [any thread]
    virtual bool isWatching() const = 0;

    /// Leaves a block for the analyzer, or drops it if the editor is behind; never waits. [audio thread]
    virtual void feedAnalyzer(const ChannelBlock& input, const ChannelBlock& output) = 0;

    /// The analyzer's averaged input spectrum in dB; false unless it is showing that many bins. [any thread]
    virtual bool copyInputSpectrum(std::span<float> levelsDb) const = 0;

    /// Starts the analyzer's averages afresh. [any thread]
    virtual void clearAnalyzer() = 0;

protected:
    ~EditorLink() = default;
};

} // namespace tessaron
