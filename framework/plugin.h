// The base of every plug-in. It keeps the parameters, answers the host from the plug-in's table and runs the block
// road; a plug-in says what a parameter does, how it follows a new rate and how it processes one block.
//
// Two locks, always taken in this order. The control lock lets one change run at a time, whichever thread makes it;
// processing never takes it, so a change may design filters and use files under it. The busy lock is held by
// processing, and by a change for the hand-over alone. The host is told of a change only when both are free again.
#pragma once

#include "framework/block_road.h"
#include "framework/busy_lock.h"
#include "framework/editor_link.h"
#include "framework/parameter.h"
#include "framework/replay_watch.h"
#include "platform/vst/audio_effect.h"

#include <mutex>

namespace tessaron {

struct PluginInfo {
    const char* name = nullptr; ///< with an editor
    const char* headlessName = nullptr;
    std::span<const ParameterInfo> parameters;
    int32_t analyzerChannel; ///< the parameter that picks what the analyzer hears: 0 left, 1 right, 2 their mean
    int32_t minChannels = 1;
};

struct RateChange {
    float oldRateHz;
    bool byResampleSwitch;
    /// Frequencies stay where they are, as after the resample switch or an entry as text; otherwise their normalised
    /// values stay and they scale with the rate.
    bool keepsHz;
};

class TesVSTPlugin : public vst::AudioEffectX {
public:
    void processReplacing(float** inputs, float** outputs, int32_t frames) final; // [audio thread]

    // All that follows may be called on any thread. An index beyond the table is a command.

    void setParameter(int32_t index, float value) final;
    void setParameterAutomated(int32_t index, float value) final;
    float getParameter(int32_t index) const final;
    void getParameterName(int32_t index, char* text) const override;
    void getParameterLabel(int32_t index, char* text) const final;
    void getParameterDisplay(int32_t index, char* text) const final;
    bool getParameterProperties(int32_t index, vst::VstParameterProperties* properties) const final;

    void setSampleRate(float rateHz) final;
    bool setSpeakerArrangement(const vst::VstSpeakerArrangement* input, const vst::VstSpeakerArrangement* output) final;
    bool getSpeakerArrangement(vst::VstSpeakerArrangement** input, vst::VstSpeakerArrangement** output) final;
    int32_t channelCount() const { return channelCount_; }

    bool getEffectName(char* text) const final;
    bool getProductString(char* text) const final;
    bool getVendorString(char* text) const final;

    /// A parameter's range at the present rate, and its value in that range's unit.
    Range rangeOf(int32_t index) const { return info_.parameters[index].range.atRate(getSampleRate()); }
    float setting(int32_t index) const { return rangeOf(index).value(getParameter(index)); }
    int32_t integerSetting(int32_t index) const { return rangeOf(index).integer(getParameter(index)); }
    bool isOn(int32_t index) const { return integerSetting(index) != 0; }

    // For tools that embed a plug-in; no message of the host interface leads here. A parameter whose range follows
    // the rate has its text in Hz, any other as its normalised value. A text without a number is ignored.

    virtual std::string getParameterText(int32_t index) const;
    virtual void setParameterText(int32_t index, std::string_view text);
    virtual void clearState() {}
    virtual void setAdaptation(bool /*on*/) {}
    virtual void getStateText(std::string& /*text*/) {}
    virtual void setStateText(std::string_view /*text*/) {}

    /// Before the host sees the plug-in.
    template <class Editor>
    void attachEditor(std::unique_ptr<Editor> editor) {
        editorLink_ = editor.get();
        setEditor(std::move(editor));
    }

protected:
    /// Starts at 16000 Hz with the table's initial values stored, but not yet applied.
    TesVSTPlugin(vst::audioMasterCallback host, const PluginInfo& info);

    /// Holds the control lock. The hooks below run inside one; a plug-in opens its own in its other public functions.
    class Change {
    public:
        explicit Change(TesVSTPlugin& plugin);
        Change(const Change&) = delete;
        ~Change();

    private:
        TesVSTPlugin& plugin_;
    };

    /// Keeps processing out while the audio thread's data is replaced. Only inside a Change.
    class HandOver {
    public:
        explicit HandOver(TesVSTPlugin& plugin) : plugin_(plugin) { plugin_.suspendAndLock(); }
        HandOver(const HandOver&) = delete;
        ~HandOver() {
            plugin_.resume();
            plugin_.unlockBusy();
        }

    private:
        TesVSTPlugin& plugin_;
    };

    /// Copies the input unless overridden. [audio thread, under the busy lock]
    virtual void processBlock(const Block& block);
    virtual bool analyzerRuns() const { return true; } // [audio thread]

    /// Puts the parameter's stored value into effect, or runs an action. Not called for the resample switch.
    virtual void applyParameter(int32_t /*index*/) {}
    virtual void runCommand(int32_t /*command*/) {}
    /// Follows a new rate, under the busy lock.
    virtual void retune(const RateChange&) {}
    /// The part of that which must not hold up processing, such as reading a file.
    virtual void afterRateChange(const RateChange&) {}

    /// Whether a value that the host restored needs no second application.
    virtual bool isInForce(int32_t index, float value) const { return getParameter(index) == value; }
    /// Internal samples of the plug-in's own delay that the host is told about.
    virtual int32_t compensatedDelay() const { return 0; }
    virtual std::optional<std::string> displayText(int32_t index) const;
    /// The scale on which a frequency is written as text and carried to another rate.
    virtual Range hzScale(int32_t index) const { return info_.parameters[index].range; }

    /// Applies every stored setting in index order; for the end of a plug-in's constructor.
    void applyInitialValues();
    /// Replaces a stored value without applying it. [any thread]
    void storeParameter(int32_t index, float value) { parameters_[index].value = value; }
    /// For a value that processing moves by itself: fails, and stores nothing, if a change came first. [any thread]
    bool storeIfStill(int32_t index, float expected, float value) {
        return parameters_[index].value.compare_exchange_strong(expected, value);
    }
    /// Like `storeParameter`, and the host is told when the Change ends.
    void storeAndAnnounce(int32_t index, float value);
    /// The normalised value that means at the present rate the frequency that the stored one meant at the old.
    float carriedInHz(int32_t index, float oldRateHz) const;
    /// Tells the host, when the Change ends, of the road's latency plus `compensatedDelay`.
    void reportLatency();

    /// The editor while its window is open, else null. [any thread]
    EditorLink* openEditor() const {
        return editorLink_ != nullptr && editorLink_->isWatching() ? editorLink_ : nullptr;
    }

private:
    struct ParameterState {
        std::atomic<float> value;
        std::atomic<bool> unannounced;
        std::atomic<bool> beingAnnounced;
    };

    void lockBusy() { busy_.lock(); }
    void unlockBusy() { busy_.unlock(); }
    void suspendAndLock();

    bool isParameter(int32_t index) const { return index >= 0 && index < std::ssize(info_.parameters); }
    const char* effectName() const { return editorLink_ != nullptr ? info_.name : info_.headlessName; }
    void receive(int32_t index, float value);
    void storeAndApply(int32_t index, float value);
    void completeReplay();
    void announce(int32_t index);
    void tellHost();
    void changeRate(float hostRateHz, bool byResampleSwitch);
    void configureRoad();
    void feedAnalyzer(const Block& block);

    const PluginInfo info_;
    const int32_t resampleParameterIndex_;
    std::vector<ParameterState> parameters_;
    std::atomic<int32_t> channelCount_{kMaxChannels};
    std::atomic<bool> ioUnannounced_{false};
    EditorLink* editorLink_ = nullptr;

    std::recursive_mutex controlLock_;
    int changeDepth_ = 0;
    ReplayWatch replay_;
    float hostSampleRate_ = kDefaultRateHz;
    bool hzEntryPending_ = false;
    vst::VstSpeakerArrangement inputArrangement_ = vst::allocateArrangement(kMaxChannels);
    vst::VstSpeakerArrangement outputArrangement_ = vst::allocateArrangement(kMaxChannels);

    BusyLock busy_;
    BlockRoad road_;
    ChannelBlock meanInput_{};
    ChannelBlock meanOutput_{};
};

} // namespace tessaron
