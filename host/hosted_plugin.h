// A plug-in as a host sees it: loaded through its exported entry and driven through its descriptor alone.
// tessaron-host, the tests and the benchmark all use it.
#pragma once

#include "host/shared_library.h"
#include "platform/vst/abi.h"

#include <functional>
#include <optional>
#include <string>

namespace host {

using EntryFunction = vst::AEffect* (*)(vst::audioMasterCallback);

struct Message {
    int32_t opcode;
    int32_t index = 0;
    intptr_t value = 0;
    void* data = nullptr;
    float option = 0;
};

class HostedPlugin {
public:
    /// Both throw std::runtime_error when no plug-in comes of it.
    explicit HostedPlugin(const std::filesystem::path& library);
    explicit HostedPlugin(EntryFunction entry);
    HostedPlugin(const HostedPlugin&) = delete;
    HostedPlugin& operator=(const HostedPlugin&) = delete;
    ~HostedPlugin();

    /// Answers what the plug-in asks of its host, on whichever thread it asks.
    std::function<intptr_t(const Message&)> onMessage;

    intptr_t send(const Message& message) const;
    /// The answer to one of the messages that ask for a text.
    std::string text(vst::EffectOpcode opcode, int32_t index = 0) const;
    const vst::AEffect& descriptor() const { return *effect_; }

    int32_t parameterCount() const { return effect_->numParams; }
    std::optional<int32_t> findParameter(std::string_view name) const;
    float get(int32_t index) const { return effect_->getParameter(effect_, index); }
    void set(int32_t index, float value) { effect_->setParameter(effect_, index, value); }

    void setSampleRate(float rateHz) { send({.opcode = vst::effSetSampleRate, .option = rateHz}); }
    /// False if the plug-in refuses that many inputs and outputs.
    bool setChannelCount(int32_t count);
    int32_t latency() const { return effect_->initialDelay; }
    bool hasEditor() const { return (effect_->flags & vst::effFlagsHasEditor) != 0; }

    void process(float** inputs, float** outputs, int32_t frames) {
        effect_->processReplacing(effect_, inputs, outputs, frames);
    }

private:
    void instantiate(EntryFunction entry);

    std::optional<SharedLibrary> library_;
    vst::AEffect* effect_ = nullptr;
};

} // namespace host
