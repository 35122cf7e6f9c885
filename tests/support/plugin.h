// A plug-in under test: a host's view of it, with parameters by name and whole signals in and out.
#pragma once

#include "host/hosted_plugin.h"
#include "tests/support/signals.h"

#include <array>

namespace test {

using Stereo = std::array<Signal, 2>;

std::vector<std::string> deliverableNames();
std::filesystem::path libraryPath(std::string_view deliverable);

/// An entry for a class that is linked into the test, to reach what no host message leads to.
template <class PluginClass>
vst::AEffect* entryOf(vst::audioMasterCallback host) {
    return (new PluginClass(host))->getAeffect();
}

class Plugin : public host::HostedPlugin {
public:
    explicit Plugin(std::string_view deliverable) : HostedPlugin(libraryPath(deliverable)) {}
    explicit Plugin(host::EntryFunction entry) : HostedPlugin(entry) {}

    /// The object behind a plug-in that came from `entryOf`.
    template <class PluginClass>
    PluginClass& as() {
        return *static_cast<PluginClass*>(descriptor().object);
    }

    using HostedPlugin::get;
    using HostedPlugin::set;
    /// Throws for an unknown name.
    int32_t indexOf(std::string_view name) const;
    float get(std::string_view name) const { return get(indexOf(name)); }
    void set(std::string_view name, float value) { set(indexOf(name), value); }
    std::string display(std::string_view name) const { return text(vst::effGetParamDisplay, indexOf(name)); }

    /// What a host stores in a project, and how it restores that: every parameter in index order.
    std::vector<float> values() const;
    void replay(std::span<const float> saved);

    /// Makes the plug-in answer every automation message by setting the parameter again, as some hosts do.
    void echoAutomation();

    /// Streams a signal through; the output lags by the latency.
    Stereo stream(Stereo input, int32_t blockFrames = 512);
    /// The same signal into both channels; the left one's output.
    Signal stream(const Signal& input) { return stream(Stereo{input, input})[0]; }

    /// Like `stream`, but followed by silence and with the reported latency taken out.
    Stereo render(Stereo input);
    Signal render(const Signal& input) { return render(Stereo{input, input})[0]; }

    /// The answer to an impulse of 0.25, scaled up to one of 1, so that output clamps leave 12 dB of room.
    Signal impulseResponse(size_t length = 8192);
};

} // namespace test
