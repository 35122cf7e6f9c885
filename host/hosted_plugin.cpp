/*
 * Wraps the C interface of a plug-in: requests go out through the descriptor's function pointers,
 * and the plug-in's own questions come back through one static callback. The descriptor's `user`
 * field leads that callback to the right object. Construction opens the plug-in and switches it
 * on, and destruction reverses both steps.
 */
#include "host/hosted_plugin.h"

#include <stdexcept>

namespace host {
namespace {

intptr_t answerPlugin(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* data, float option) {
    // Answered before the descriptor is looked at, so it works even while the entry function is
    // still running.
    if (opcode == vst::audioMasterVersion)
        return vst::kInterfaceVersion;
    // A plug-in may call while it is being constructed, before we could mark its descriptor.
    const auto* hosted = effect != nullptr ? static_cast<HostedPlugin*>(effect->user) : nullptr;
    return hosted != nullptr && hosted->onMessage ? hosted->onMessage({opcode, index, value, data, option}) : 0;
}

} // namespace

HostedPlugin::HostedPlugin(const std::filesystem::path& library) : library_(std::in_place, library) {
    void* entry = library_->find("VSTPluginMain");
    if (entry == nullptr)
        throw std::runtime_error(library.string() + " is not a plug-in");
    instantiate(reinterpret_cast<EntryFunction>(entry));
}

HostedPlugin::HostedPlugin(EntryFunction entry) { instantiate(entry); }

HostedPlugin::~HostedPlugin() {
    // The library member outlives this body, so the plug-in's code is still there for both
    // messages.
    send({.opcode = vst::effMainsChanged, .value = 0});
    send({vst::effClose});
}

void HostedPlugin::instantiate(EntryFunction entry) {
    effect_ = entry(answerPlugin);
    if (effect_ == nullptr || effect_->magic != vst::kEffectMagic)
        throw std::runtime_error("the library gave no plug-in");
    // Set before the first message, so that questions asked during opening find this object.
    // `onMessage` is still empty then, and they get 0.
    effect_->user = this;
    send({vst::effOpen});
    send({.opcode = vst::effMainsChanged, .value = 1});
}

intptr_t HostedPlugin::send(const Message& message) const {
    return effect_->dispatcher(effect_, message.opcode, message.index, message.value, message.data, message.option);
}

std::string HostedPlugin::text(vst::EffectOpcode opcode, int32_t index) const {
    // The size is not passed on, so a text must fit in 255 characters and a terminator. If nothing
    // is written, the result is empty.
    char buffer[256]{};
    send({.opcode = opcode, .index = index, .data = buffer});
    return buffer;
}

std::optional<int32_t> HostedPlugin::findParameter(std::string_view name) const {
    for (int32_t index = 0; index < parameterCount(); ++index)
        if (text(vst::effGetParamName, index) == name)
            return index;
    return std::nullopt;
}

bool HostedPlugin::setChannelCount(int32_t count) {
    // One arrangement serves as both input and output. Any count but 1 is sent with the stereo
    // type, so `numChannels` carries the real number.
    vst::VstSpeakerArrangement speakers{.type = count == 1 ? vst::kSpeakerArrMono : vst::kSpeakerArrStereo,
                                        .numChannels = count};
    return send({vst::effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&speakers), &speakers}) != 0;
}

} // namespace host
