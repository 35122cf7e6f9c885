// Sends an audio file through a plug-in.
#pragma once

#include "host/audio_file.h"
#include "host/hosted_plugin.h"

namespace host {

/// Tells the plug-in of the file's rate and channels; throws std::runtime_error if it refuses them. Parameters are set
/// after this, since what they mean depends on the rate.
void prepareFor(HostedPlugin& plugin, const SF_INFO& format);

/// The output has the input's length, with the latency that the plug-in reports taken out. `onProgress` hears the
/// number of frames written so far, and may throw to give up.
void render(HostedPlugin& plugin, AudioReader& input, AudioWriter& output,
            const std::function<void(int64_t)>& onProgress);

} // namespace host
