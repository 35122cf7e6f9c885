// The plug-in's side of the host interface: the descriptor's C functions arrive here as virtual calls.
//
// Values pass through as they are, since menu parameters carry indices above 1. No exception reaches the host.
#pragma once

#include "platform/vst/abi.h"
#include "platform/vst/editor.h"

#include <atomic>
#include <memory>
#include <string_view>

namespace vst {

/// Writes at most `limit` characters and a terminator.
void copyText(char* destination, std::string_view text, size_t limit);

/// Silent speakers of the standard layout for one or two channels.
VstSpeakerArrangement allocateArrangement(int32_t channelCount);
/// A copy that reads no more speakers than the source has.
VstSpeakerArrangement matchArrangement(const VstSpeakerArrangement& source);

/// Owns the descriptor and the editor. The host deletes the object by closing it.
class AudioEffect {
public:
    AudioEffect(audioMasterCallback host, int32_t programCount, int32_t parameterCount);
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;
    virtual ~AudioEffect();

    AEffect* getAeffect() { return &descriptor_; }

    virtual intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* data, float option);
    virtual void processReplacing(float** inputs, float** outputs, int32_t frames) = 0; // [audio thread]

    virtual void setParameter(int32_t index, float value) = 0; // [any thread]
    virtual float getParameter(int32_t index) const = 0;       // [any thread]
    /// Sets the parameter and tells the host. [any thread]
    virtual void setParameterAutomated(int32_t index, float value);
    virtual void getParameterName(int32_t /*index*/, char* /*text*/) const {}
    virtual void getParameterLabel(int32_t /*index*/, char* /*text*/) const {}
    virtual void getParameterDisplay(int32_t /*index*/, char* /*text*/) const {}

    virtual void setSampleRate(float rateHz) { sampleRate = rateHz; }
    float getSampleRate() const { return sampleRate; } // [any thread]
    virtual void suspend() {}
    virtual void resume() {}

    AEffEditor* getEditor() const { return editor_.get(); }
    void setEditor(std::unique_ptr<AEffEditor> editor);

    /// Gives a plug-in that chose no identifier the one that hosts of this system expect for the deliverable.
    void adoptDefaultUniqueID(std::string_view deliverable);

protected:
    intptr_t callHost(HostOpcode opcode, int32_t index = 0, void* data = nullptr, float option = 0);

    void setUniqueID(int32_t identifier) { descriptor_.uniqueID = identifier; }
    void setNumInputs(int32_t count) { descriptor_.numInputs = count; }
    void setNumOutputs(int32_t count) { descriptor_.numOutputs = count; }
    void setInitialDelay(int32_t frames) { descriptor_.initialDelay = frames; }
    void canProcessReplacing(bool can) { setFlag(effFlagsCanReplacing, can); }
    void canDoubleReplacing(bool can) { setFlag(effFlagsCanDoubleReplacing, can); }

    std::atomic<float> sampleRate{44100};

private:
    void setFlag(EffectFlag flag, bool on);
    intptr_t dispatchToEditor(int32_t opcode, int32_t index, intptr_t value, void* data, float option);

    audioMasterCallback host_;
    AEffect descriptor_{};
    std::unique_ptr<AEffEditor> editor_;
};

/// Adds the messages of the interface's second version.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* data, float option) override;

    virtual bool getEffectName(char* /*text*/) const { return false; }
    virtual bool getVendorString(char* /*text*/) const { return false; }
    virtual bool getProductString(char* /*text*/) const { return false; }
    virtual bool getParameterProperties(int32_t /*index*/, VstParameterProperties* /*properties*/) const {
        return false;
    }
    virtual bool setSpeakerArrangement(const VstSpeakerArrangement* /*input*/,
                                       const VstSpeakerArrangement* /*output*/) {
        return false;
    }
    virtual bool getSpeakerArrangement(VstSpeakerArrangement** /*input*/, VstSpeakerArrangement** /*output*/) {
        return false;
    }

    /// Asks the host to read the channel counts and the initial delay again.
    bool ioChanged() { return callHost(audioMasterIOChanged) != 0; }
    /// A gesture on a control begins and ends; hosts record automation between the two.
    bool beginEdit(int32_t index) { return callHost(audioMasterBeginEdit, index) != 0; }
    bool endEdit(int32_t index) { return callHost(audioMasterEndEdit, index) != 0; }

    bool canHostDo(const char* ability) { return callHost(audioMasterCanDo, 0, const_cast<char*>(ability)) > 0; }
    bool openFileSelector(VstFileSelect* select) { return callHost(audioMasterOpenFileSelector, 0, select) != 0; }
    bool closeFileSelector(VstFileSelect* select) { return callHost(audioMasterCloseFileSelector, 0, select) != 0; }
};

} // namespace vst
