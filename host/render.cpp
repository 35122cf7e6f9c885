/*
 * Pushes a file through a plug-in in blocks of one fixed size and shifts the output back by the
 * plug-in's latency, so that it lines up with the input and has the same length. `prepareFor` must
 * come before `render`, since it settles the channels, rate and block size that the calls rely on.
 */
#include "host/render.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

constexpr int32_t kCallFrames = 4096;

/// Runs interleaved samples through a plug-in, which gets a buffer for every input and output that it declares.
class Interleaver {
public:
    Interleaver(HostedPlugin& plugin, int32_t channelCount)
        : plugin_(plugin), channelCount_(channelCount),
          buffers_(std::max({channelCount, plugin.descriptor().numInputs, plugin.descriptor().numOutputs}),
                   std::vector<float>(kCallFrames)) {
        // The pointers stay valid because no buffer is resized after this.
        for (std::vector<float>& buffer : buffers_)
            pointers_.push_back(buffer.data());
    }

    void process(std::span<float> samples) {
        for (size_t i = 0; i < samples.size(); ++i)
            planar(i) = samples[i];
        // Inputs and outputs are the same buffers, so the plug-in works in place.
        plugin_.process(pointers_.data(), pointers_.data(), kCallFrames);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = planar(i);
    }

private:
    // In stereo, sample 7 is frame 3 of channel 1.
    float& planar(size_t index) { return buffers_[index % channelCount_][index / channelCount_]; }

    HostedPlugin& plugin_;
    int32_t channelCount_;
    std::vector<std::vector<float>> buffers_;
    std::vector<float*> pointers_;
};

} // namespace

void prepareFor(HostedPlugin& plugin, const SF_INFO& format) {
    if (!plugin.setChannelCount(format.channels))
        throw std::runtime_error("the plug-in cannot process a file of " + std::to_string(format.channels) +
                                 (format.channels == 1 ? " channel" : " channels"));
    plugin.setSampleRate(static_cast<float>(format.samplerate));
    plugin.send({.opcode = vst::effSetBlockSize, .value = kCallFrames});
}

void render(HostedPlugin& plugin, AudioReader& input, AudioWriter& output,
            const std::function<void(int64_t)>& onProgress) {
    const int32_t channelCount = input.info().channels;
    Interleaver interleaver(plugin, channelCount);
    std::vector<float> samples(kCallFrames * channelCount);
    int64_t framesRead = 0, framesWritten = 0;
    // `position` is the frame of the file that the call's first output frame belongs to.
    for (int64_t position = -plugin.latency();; position += kCallFrames) {
        framesRead += input.read(samples);
        // Past the end, `read` adds no frames but supplies silence, which drives out the delayed
        // tail. An empty file stops here at once.
        if (framesWritten == framesRead)
            return;
        interleaver.process(samples);
        // With a latency of 1000 and 5000 frames, the first call starts at -1000 and writes 3096
        // frames from offset 1000. The second starts at 3096 and writes the last 1904. A call that
        // lies wholly within the latency gives no positive count and is skipped.
        const int64_t count = std::min(position + kCallFrames, framesRead) - framesWritten;
        if (count > 0) {
            output.write(std::span(samples).subspan((framesWritten - position) * channelCount, count * channelCount));
            framesWritten += count;
            onProgress(framesWritten);
        }
    }
}

} // namespace host
