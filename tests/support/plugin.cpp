/*
 * Finds the built libraries through macros set by the build, and drives a loaded plug-in the way a
 * host would. Whole signals go through `stream`, which cuts them into blocks; `render` wraps it to
 * hide the latency, and `impulseResponse` measures through `render`.
 */
#include "tests/support/plugin.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace test {

std::vector<std::string> deliverableNames() {
    // Names are split at whitespace, so none may contain a space.
    std::istringstream names(TESSARON_DELIVERABLES);
    return {std::istream_iterator<std::string>(names), {}};
}

std::filesystem::path libraryPath(std::string_view deliverable) {
    return std::filesystem::path(TESSARON_PLUGIN_FOLDER) / (std::string(deliverable) + TESSARON_PLUGIN_SUFFIX);
}

int32_t Plugin::indexOf(std::string_view name) const {
    if (const auto index = findParameter(name))
        return *index;
    throw std::invalid_argument("no parameter " + std::string(name));
}

std::vector<float> Plugin::values() const {
    std::vector<float> saved(parameterCount());
    for (int32_t index = 0; index < parameterCount(); ++index)
        saved[index] = get(index);
    return saved;
}

// `saved` must hold at least `parameterCount()` values, in the order that `values` returns them.
void Plugin::replay(std::span<const float> saved) {
    for (int32_t index = 0; index < parameterCount(); ++index)
        set(index, saved[index]);
}

void Plugin::echoAutomation() {
    // Replaces any earlier handler and captures `this`, so the object must stay where it is.
    onMessage = [this](const host::Message& message) {
        if (message.opcode == vst::audioMasterAutomate)
            set(message.index, message.option);
        return 0;
    };
}

Stereo Plugin::stream(Stereo input, int32_t blockFrames) {
    const auto length = static_cast<int32_t>(input[0].size());
    for (int32_t done = 0; done < length; done += blockFrames) {
        // Input and output share the buffers. With 1000 frames and blocks of 512, the calls take
        // 512 and 488.
        float* channels[] = {input[0].data() + done, input[1].data() + done};
        process(channels, channels, std::min(blockFrames, length - done));
    }
    return input;
}

Stereo Plugin::render(Stereo input) {
    const int32_t delay = latency();
    // The added zeros push out the delayed end: at a latency of 100, 1000 frames become 1100, and
    // dropping the first 100 leaves 1000.
    for (Signal& channel : input)
        channel.resize(channel.size() + delay);
    Stereo output = stream(std::move(input));
    for (Signal& channel : output)
        channel.erase(channel.begin(), channel.begin() + delay);
    return output;
}

Signal Plugin::impulseResponse(size_t length) {
    constexpr float kHeight = 0.25f;
    Signal input(length);
    input[0] = kHeight;
    Signal response = render(input);
    for (float& sample : response)
        sample /= kHeight;
    return response;
}

} // namespace test
