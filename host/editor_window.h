// Shows a plug-in's editor while a signal loops through the plug-in, unheard, at its natural pace.
#pragma once

#include "host/audio_file.h"
#include "host/hosted_plugin.h"

#include <vector>

namespace host {

/// Interleaved frames.
struct Loop {
    SF_INFO format;
    std::vector<float> samples;
};

/// The first ten minutes of a file at most.
Loop readLoop(const std::filesystem::path& file);
/// Noise with mains hum and a whistle in it.
Loop generateLoop();

/// Returns when the user closes the window or `keepGoing` answers false. Throws std::runtime_error without an editor
/// or a display.
void showEditor(HostedPlugin& plugin, const Loop& loop, const std::function<bool()>& keepGoing);

} // namespace host
