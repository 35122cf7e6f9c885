// TesVSTPlugin: construction, the rate, the channels and the audio. Its parameters are in plugin_parameters.cpp.
#include "framework/plugin.h"

#include <xmmintrin.h>

namespace tessaron {
namespace {

constexpr int32_t kProgramCount = 1;

/// A filter that decays into denormal numbers runs many times slower, so processing treats them as zero.
class FlushDenormals {
public:
    // `hostMode_` is initialised before this body runs, so it holds the host's mode and not the
    // one set here.
    FlushDenormals() { _mm_setcsr(kExceptionsMasked | kFlushResults | kFlushOperands); }
    FlushDenormals(const FlushDenormals&) = delete;
    ~FlushDenormals() { _mm_setcsr(hostMode_); }

private:
    static constexpr unsigned kExceptionsMasked = 0x1F80, kFlushResults = 0x8000, kFlushOperands = 0x0040;
    unsigned hostMode_ = _mm_getcsr();
};

// The switch's index in the table, or the table's size if no row has that role.
int32_t findResampleSwitch(std::span<const ParameterInfo> table) {
    return static_cast<int32_t>(std::ranges::find(table, Role::resampleSwitch, &ParameterInfo::role) - table.begin());
}

// Fills the caller's buffer and returns it, so the result lasts until that buffer is used again.
const ChannelBlock& mixDown(const PerChannel<ChannelBlock>& channels, ChannelBlock& mean) {
    for (size_t i = 0; i < mean.size(); ++i)
        mean[i] = 0.5f * (channels[0][i] + channels[1][i]);
    return mean;
}

} // namespace

TesVSTPlugin::TesVSTPlugin(vst::audioMasterCallback host, const PluginInfo& info)
    : AudioEffectX(host, kProgramCount, static_cast<int32_t>(info.parameters.size())), info_(info),
      resampleParameterIndex_(findResampleSwitch(info.parameters)), parameters_(info.parameters.size()),
      replay_(info.parameters.size()) {
    setNumInputs(kMaxChannels);
    setNumOutputs(kMaxChannels);
    canProcessReplacing(true);
    canDoubleReplacing(false);
    // The initial values must be stored before `configureRoad`, which reads the resample switch
    // from them.
    for (int32_t index = 0; isParameter(index); ++index)
        storeParameter(index, info.parameters[index].initial);
    configureRoad();
    setInitialDelay(road_.plan().latency());
    ioChanged();
}

void TesVSTPlugin::processReplacing(float** inputs, float** outputs, int32_t frames) {
    if (frames <= 0)
        return;
    // Declared before the lock and so destroyed after it: the host's mode comes back once the lock
    // is released, on every way out.
    const FlushDenormals mode;
    const std::lock_guard lock(busy_);
    replay_.noteAudio();
    // `exchange` returns how many frames it moved, which may be fewer than the host passed, so one
    // call can process several blocks or none. Fullness is tested before each exchange, so a block
    // filled by the last exchange of a call is processed in the next call.
    for (int32_t done = 0; done < frames; done += road_.exchange(inputs, outputs, done, frames)) {
        if (road_.blockIsFull()) {
            const Block block = road_.gatherInputBlock();
            processBlock(block);
            feedAnalyzer(block);
            road_.emitOutputBlock();
        }
    }
}

// Passes the input through unchanged; outputs beyond `channelCount` are not written.
void TesVSTPlugin::processBlock(const Block& block) {
    std::copy_n(block.input.begin(), block.channelCount, block.output.begin());
}

void TesVSTPlugin::feedAnalyzer(const Block& block) {
    EditorLink* editor = openEditor();
    if (editor == nullptr || !analyzerRuns())
        return;
    // A mono block ignores the stored choice and shows the first channel. Otherwise a choice below
    // 1 selects the first channel, one from 1 up to but not including `kMaxChannels` the second,
    // and anything higher the mean of both.
    const float choice = block.channelCount > 1 ? getParameter(info_.analyzerChannel) : 0;
    if (choice < kMaxChannels) {
        const int channel = choice < 1 ? 0 : 1;
        editor->feedAnalyzer(block.input[channel], block.output[channel]);
    } else {
        editor->feedAnalyzer(mixDown(block.input, meanInput_), mixDown(block.output, meanOutput_));
    }
}

void TesVSTPlugin::suspendAndLock() {
    suspend();
    lockBusy();
}

void TesVSTPlugin::setSampleRate(float rateHz) {
    const Change change(*this);
    changeRate(rateHz, false);
}

void TesVSTPlugin::changeRate(float hostRateHz, bool byResampleSwitch) {
    // Filled in before `configureRoad` replaces `sampleRate`, so that `retune` and
    // `afterRateChange` can learn the earlier rate. A pending Hz entry counts for one rate change
    // only and is cleared below.
    const RateChange change{getSampleRate(), byResampleSwitch, byResampleSwitch || hzEntryPending_};
    hostSampleRate_ = hostRateHz;
    hzEntryPending_ = false;
    {
        // The scope ends the hand-over once the road and the tuning agree on the new rate; the
        // follow-up work and the latency report run outside it.
        const HandOver handOver(*this);
        configureRoad();
        retune(change);
    }
    afterRateChange(change);
    reportLatency();
}

void TesVSTPlugin::configureRoad() {
    // Exactly 0.5 rounds to 1 and so resamples, whatever the switch's own row displays for it.
    const bool resample = kOnFromHalf.integer(getParameter(resampleParameterIndex_)) != 0;
    road_.configure(planRate(hostSampleRate_, resample));
    // From here on `sampleRate` is the rate at which blocks are processed, while `hostSampleRate_`
    // keeps the host's.
    sampleRate = static_cast<float>(road_.plan().internalRateHz());
}

void TesVSTPlugin::reportLatency() {
    // The compensated delay is converted to host samples before it is added to the road's latency,
    // since the two rates differ while resampling.
    setInitialDelay(road_.plan().latency() + road_.plan().toHostSamples(compensatedDelay()));
    ioUnannounced_ = true;
}

// Stores a workable arrangement even when it returns false. An input that does not fit is replaced
// by one of `kMaxChannels`, and an output whose channel count differs from the input's becomes a
// copy of the input. With a minimum of one channel, a request for 1 in and 2 out is refused but
// leaves 1 in and 1 out.
bool TesVSTPlugin::setSpeakerArrangement(const vst::VstSpeakerArrangement* input,
                                         const vst::VstSpeakerArrangement* output) {
    if (input == nullptr || output == nullptr)
        return false;
    const Change change(*this);
    const bool inputFits = input->numChannels >= info_.minChannels && input->numChannels <= kMaxChannels;
    // Both are copied before either is stored, since the host may be handing our own back.
    const auto newInput = inputFits ? vst::matchArrangement(*input) : vst::allocateArrangement(kMaxChannels);
    const bool outputFits = output->numChannels == newInput.numChannels;
    const auto newOutput = outputFits ? vst::matchArrangement(*output) : newInput;

    // Begins only after both arrangements are worked out, so just the stores and the road's new
    // channel count fall inside it.
    const HandOver handOver(*this);
    inputArrangement_ = newInput;
    outputArrangement_ = newOutput;
    channelCount_ = newInput.numChannels;
    road_.setChannelCount(newInput.numChannels);
    return inputFits && outputFits;
}

// Hands out pointers to the plug-in's own members, so what the host sees through them changes with
// the next `setSpeakerArrangement`.
bool TesVSTPlugin::getSpeakerArrangement(vst::VstSpeakerArrangement** input, vst::VstSpeakerArrangement** output) {
    *input = &inputArrangement_;
    *output = &outputArrangement_;
    return true;
}

bool TesVSTPlugin::getEffectName(char* text) const {
    vst::copyText(text, effectName(), vst::kMaxEffectName);
    return true;
}

// The product goes by the effect's name, but under its own length limit.
bool TesVSTPlugin::getProductString(char* text) const {
    vst::copyText(text, effectName(), vst::kMaxProductText);
    return true;
}

bool TesVSTPlugin::getVendorString(char* text) const {
    vst::copyText(text, "Tessaron", vst::kMaxVendorText);
    return true;
}

} // namespace tessaron
