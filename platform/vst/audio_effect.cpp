/*
 * Turns calls on the C descriptor into virtual calls on the object behind it, and carries requests
 * back to the host through callHost. The constructor stores the object's address in the
 * descriptor, where the free functions find it again. A message goes to the object's own
 * dispatcher, from AudioEffectX on to AudioEffect and from there to the editor if there is one;
 * what none of them knows is answered with 0. The closing message deletes the object and the
 * descriptor within it, so the host must not use either afterwards.
 */
#include "platform/vst/audio_effect.h"

#include <algorithm>

namespace vst {
namespace {

// Also stands for "none chosen": adoptDefaultUniqueID replaces no other value.
constexpr int32_t kCustomaryUniqueID = fourCharacterCode("NoEf");

AudioEffect& objectOf(AEffect* effect) { return *static_cast<AudioEffect*>(effect->object); }

/// A host cannot catch an exception; it gets the answer 0 instead.
template <class Call>
auto shielded(Call call) noexcept {
    try {
        return call();
    } catch (...) {
        // A value-initialised result: 0 for a message's intptr_t, and nothing at all for calls
        // that return void.
        return decltype(call())();
    }
}

// effClose is handled here and does not reach the virtual dispatcher, so an override cannot
// intercept it.
intptr_t onMessage(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* data, float option) {
    AudioEffect& object = objectOf(effect);
    if (opcode != effClose)
        return shielded([&] { return object.dispatcher(opcode, index, value, data, option); });

    // The editor goes first, while the plug-in that it refers to is still whole.
    shielded([&] { object.setEditor(nullptr); });
    // The descriptor is a member of the object, so effect dangles from here on.
    delete &object;
    return 1;
}

void onProcess(AEffect* effect, float** inputs, float** outputs, int32_t frames) {
    shielded([&] { objectOf(effect).processReplacing(inputs, outputs, frames); });
}

void onSetParameter(AEffect* effect, int32_t index, float value) {
    shielded([&] { objectOf(effect).setParameter(index, value); });
}

float onGetParameter(AEffect* effect, int32_t index) { return objectOf(effect).getParameter(index); }

/// Four capital letters drawn from the name's FNV-1a hash.
[[maybe_unused]] int32_t identifierFromName(std::string_view name) {
    // Each remainder of 26 picks a letter, 0 for A up to 25 for Z, and the quotient serves the
    // next one. The first letter ends in the top byte, as in fourCharacterCode. The customary
    // identifier contains small letters, so a result never equals it, and adopting a second time
    // changes nothing.
    uint32_t hash = 2166136261u;
    for (const char character : name)
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619u;
    int32_t identifier = 0;
    for (int letter = 0; letter < 4; ++letter, hash /= 26)
        identifier = identifier << 8 | static_cast<int32_t>('A' + hash % 26);
    return identifier;
}

/// Linux hosts take integer bounds for the range of the values that they pass to `setParameter` (Ardour does), but
/// every value here runs from 0 to 1; the steps are still told. Hosts and stored projects on Windows keep the bounds.
void keepValuesFromZeroToOne([[maybe_unused]] VstParameterProperties& record) {
#ifndef _WIN32
    record.flags &= ~kVstParameterUsesIntegerMinMax;
#endif
}

} // namespace

void copyText(char* destination, std::string_view text, size_t limit) {
    // copy returns the number of characters written, which is where the terminator belongs. The
    // destination therefore needs limit + 1 bytes: with a limit of 8, "Resonance" becomes
    // "Resonanc" and the terminator lands at index 8.
    if (destination != nullptr)
        destination[text.copy(destination, limit)] = '\0';
}

VstSpeakerArrangement allocateArrangement(int32_t channelCount) {
    // The speakers are not named, so they are zeroed.
    return {.type = channelCount > 1 ? kSpeakerArrStereo : kSpeakerArrMono, .numChannels = channelCount};
}

VstSpeakerArrangement matchArrangement(const VstSpeakerArrangement& source) {
    VstSpeakerArrangement copy{.type = source.type, .numChannels = source.numChannels};
    // The clamp keeps the copy within both arrays: a count of -1 copies no speaker, 2 copies two
    // and 12 copies eight. The count itself is passed on as the source gave it.
    std::copy_n(source.speakers, std::clamp<int32_t>(source.numChannels, 0, std::size(copy.speakers)), copy.speakers);
    return copy;
}

// Fields not set here, such as the flags and the channel counts, start at 0 through the
// initialiser of descriptor_; the protected setters fill them in.
AudioEffect::AudioEffect(audioMasterCallback host, int32_t programCount, int32_t parameterCount) : host_(host) {
    descriptor_.magic = kEffectMagic;
    descriptor_.dispatcher = onMessage;
    descriptor_.setParameter = onSetParameter;
    descriptor_.getParameter = onGetParameter;
    descriptor_.processReplacing = onProcess;
    // Never announced, but not left null for a host that calls them all the same.
    descriptor_.processAccumulating = [](AEffect*, float**, float**, int32_t) {};
    descriptor_.processDoubleReplacing = [](AEffect*, double**, double**, int32_t) {};
    descriptor_.numPrograms = programCount;
    descriptor_.numParams = parameterCount;
    descriptor_.unusedRatio = 1;
    descriptor_.object = this;
    descriptor_.uniqueID = kCustomaryUniqueID;
    descriptor_.version = 1;
}

AudioEffect::~AudioEffect() = default;

// The arguments change their meaning with the opcode: the sample rate travels in option, the on or
// off of effMainsChanged in value, and the place for a text in data.
intptr_t AudioEffect::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* data, float option) {
    auto* text = static_cast<char*>(data);
    switch (opcode) {
    case effGetProgramName: copyText(text, "", kMaxProgramName); return 0;
    case effGetParamLabel: getParameterLabel(index, text); return 0;
    case effGetParamDisplay: getParameterDisplay(index, text); return 0;
    case effGetParamName: getParameterName(index, text); return 0;
    case effSetSampleRate: setSampleRate(option); return 0;
    case effMainsChanged: value != 0 ? resume() : suspend(); return 0;
    default: return editor_ ? dispatchToEditor(opcode, index, value, data, option) : 0;
    }
}

intptr_t AudioEffect::dispatchToEditor(int32_t opcode, int32_t index, intptr_t value, void* data, float option) {
    // A key arrives spread over three arguments: the character in index, the virtual key in value
    // and the modifiers in option. Converting a float beyond the integer's range is undefined, so
    // anything outside 0 to 255, NaN included, counts as no modifiers.
    const auto key = [&] {
        const int modifiers = option >= 0 && option < 256 ? static_cast<int>(option) : 0;
        return VstKeyCode{index, static_cast<uint8_t>(value), static_cast<uint8_t>(modifiers)};
    };
    switch (opcode) {
    case effEditGetRect: return data != nullptr && editor_->getRect(static_cast<ERect**>(data));
    case effEditOpen: return editor_->open(data);
    case effEditClose: editor_->close(); return 0;
    case effEditIdle: editor_->idle(); return 0;
    case effEditKeyDown: return editor_->onKeyDown(key());
    case effEditKeyUp: return editor_->onKeyUp(key());
    case effSetEditKnobMode: return editor_->setKnobMode(static_cast<int32_t>(value));
    default: return 0;
    }
}

void AudioEffect::setParameterAutomated(int32_t index, float value) {
    // The value is set before the host hears of it, since the host may ask for it during the call.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, nullptr, value);
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> editor) {
    // An open editor is closed before it is replaced. Null removes the editor, and the flag
    // follows so that the host sees whether there is one.
    if (editor_ && editor_->isOpen())
        editor_->close();
    editor_ = std::move(editor);
    setFlag(effFlagsHasEditor, editor_ != nullptr);
}

void AudioEffect::adoptDefaultUniqueID([[maybe_unused]] std::string_view deliverable) {
    // Projects stored on Windows may rely on the customary identifier. Linux hosts offer one plug-in per identifier.
#ifndef _WIN32
    if (descriptor_.uniqueID == kCustomaryUniqueID)
        setUniqueID(identifierFromName(deliverable));
#endif
}

intptr_t AudioEffect::callHost(HostOpcode opcode, int32_t index, void* data, float option) {
    // Without a host callback the answer is 0, which wrappers such as beginEdit and canHostDo
    // report as false.
    return host_ != nullptr ? host_(&descriptor_, opcode, index, 0, data, option) : 0;
}

void AudioEffect::setFlag(EffectFlag flag, bool on) {
    descriptor_.flags = on ? descriptor_.flags | flag : descriptor_.flags & ~flag;
}

intptr_t AudioEffectX::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* data, float option) {
    switch (opcode) {
    case effGetVstVersion: return kInterfaceVersion;
    case effGetPlugCategory: return kCategoryEffect;
    // Every existing parameter can be automated: with 5 of them, 0 to 4 give 1, while -1 and 5
    // give 0.
    case effCanBeAutomated: return index >= 0 && index < getAeffect()->numParams;
    case effGetEffectName: return getEffectName(static_cast<char*>(data));
    case effGetVendorString: return getVendorString(static_cast<char*>(data));
    case effGetProductString: return getProductString(static_cast<char*>(data));
    case effGetParameterProperties: {
        auto* record = static_cast<VstParameterProperties*>(data);
        if (record == nullptr || !getParameterProperties(index, record))
            return 0;
        // This comes after the plug-in has filled in the record, because it clears a flag that the
        // plug-in may have set.
        keepValuesFromZeroToOne(*record);
        return 1;
    }
    case effSetSpeakerArrangement:
        // The input arrangement comes as an address in the integer value, the output arrangement
        // in data.
        return setSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement*>(value),
                                     static_cast<VstSpeakerArrangement*>(data));
    case effGetSpeakerArrangement:
        // Here both arguments are addresses of pointers for the plug-in to set, so if either is
        // null it is not asked and the answer is 0.
        return value != 0 && data != nullptr &&
               getSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement**>(value),
                                     static_cast<VstSpeakerArrangement**>(data));
    default: return AudioEffect::dispatcher(opcode, index, value, data, option);
    }
}

} // namespace vst
