// A section must wait for its own last output, so one at a time leaves the processor idle. All eight therefore run
// together, two to a vector, as a pipeline: in step n, section i works on sample n - i. The pipeline is filled at the
// start of a block and drained at its end, so the result is exactly that of one section after the other.
#include "plugins/tunevo/channel.h"

namespace tessaron::tunevo {
namespace {

using Pair [[gnu::vector_size(2 * sizeof(double))]] = double;

/// Pair i holds sections i and i + 4, so that a pair's output is the next one's input as it stands.
constexpr int kPairs = kBandCount / 2;
constexpr int kLag = kBandCount - 1;

Stage<Pair> joined(const Stage<double>& a, const Stage<double>& b) {
    return {Pair{a.b0, b.b0}, Pair{a.a1, b.a1}, Pair{a.a2, b.a2}, Pair{a.mix, b.mix},
            Pair{a.x1, b.x1}, Pair{a.x2, b.x2}, Pair{a.y1, b.y1}, Pair{a.y2, b.y2}};
}

Stage<double> laneOf(const Stage<Pair>& s, int lane) {
    return {s.b0[lane], s.a1[lane], s.a2[lane], s.mix[lane], s.x1[lane], s.x2[lane], s.y1[lane], s.y2[lane]};
}

void filterAlone(Stage<double>& stage, std::span<double> samples) {
    for (double& sample : samples)
        sample = stage.step(sample);
}

} // namespace

void ParametricEqChannel::configure(const EqSettings& settings) {
    for (int i = 0; i < kBandCount; ++i) {
        const Section& section = settings.sections[i];
        stages_[i].b0 = section.b0;
        stages_[i].a1 = section.a1;
        stages_[i].a2 = section.a2;
        stages_[i].mix = section.active ? section.boostFactor : 0;
    }
    outputGain_ = settings.outputGain;
}

void ParametricEqChannel::process(const ChannelBlock& input, ChannelBlock& output) {
    std::ranges::copy(input, work_.begin());
    for (int i = 0; i < kBandCount; ++i)
        filterAlone(stages_[i], std::span(work_).first(kLag - i));
    filterTogether();
    for (int i = 0; i < kBandCount; ++i)
        filterAlone(stages_[i], std::span(work_).last(i));
    for (int32_t n = 0; n < kBlockLength; ++n)
        output[n] = clampToFullScale(static_cast<float>(work_[n]) * outputGain_);
}

// Between steps, `waiting` holds the samples that are on their way through the pipeline.
void ParametricEqChannel::filterTogether() {
    Stage<Pair> pairs[kPairs];
    Pair waiting[kPairs];
    for (int i = 0; i < kPairs; ++i) {
        pairs[i] = joined(stages_[i], stages_[i + kPairs]);
        waiting[i] = Pair{work_[kLag - i], work_[kLag - i - kPairs]};
    }
    for (int32_t n = kLag; n < kBlockLength; ++n) {
        waiting[0][0] = work_[n];
        const Pair last = pairs[kPairs - 1].step(waiting[kPairs - 1]);
#pragma GCC unroll kPairs
        for (int i = kPairs - 1; i > 0; --i)
            waiting[i] = pairs[i - 1].step(waiting[i - 1]);
        waiting[0][1] = last[0];
        work_[n - kLag] = last[1];
    }
    for (int i = 0; i < kBandCount; ++i) {
        stages_[i] = laneOf(pairs[i % kPairs], i / kPairs);
        if (i > 0)
            work_[kBlockLength - i] = waiting[i % kPairs][i / kPairs];
    }
}

} // namespace tessaron::tunevo
