/*
 * Checks OverlapAddFft, which hands each windowed frame's spectrum to a callback and adds the
 * changed frames up again. An unchanged spectrum must return the input late, a negated one its
 * opposite. Counting the callbacks shows the place in the frame cycle, and KernelHeap watches the
 * constructor's memory.
 */
#include "framework/overlap_add_fft.h"

#include "tests/framework/kernel_heap.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace test;
using Spectrum = OverlapAddFft::Spectrum;

void unchanged(Spectrum) {}

// The delay is a frame of 1024 less a sub-block of 256. The length stays the same, so the last 768
// samples fall away.
Signal delayed(Signal signal) {
    signal.insert(signal.begin(), 768, 0.0f);
    signal.resize(signal.size() - 768);
    return signal;
}

TEST(OverlapAdd, AnUnchangedSpectrumGivesTheInputBackHoweverItIsCut) {
    const Signal input = noise(4096);
    Signal signal = input;
    OverlapAddFft stft;
    size_t start = 0;
    for (const size_t length : {256, 2048, 0, 768, 1024}) {
        // Input and output are the same memory, so processing in place is covered too. The lengths
        // add up to 4096.
        const auto block = std::span(signal).subspan(start, length);
        stft.process(block, block, unchanged);
        start += length;
    }
    EXPECT_LT(largestDifference(signal, delayed(input)), 2e-6);
}

TEST(OverlapAdd, TheStepGetsTheUnitarySpectrumOfTheWindowedFrameAndItsChangeIsHeard) {
    const Signal input = noise(2048);
    Signal output(input.size());
    std::vector<DspComplex> last;
    OverlapAddFft().process(input, output, [&](Spectrum bins) {
        last.assign(bins.begin(), bins.end());
        for (DspComplex& bin : bins)
            bin = {-bin.re, -bin.im};
    });

    // The last callback sees the newest 1024 of the 2048 samples.
    Signal frame(input.begin() + 1024, input.end());
    for (size_t j = 0; j < frame.size(); ++j)
        frame[j] *= static_cast<float>(std::sin(kTwoPi * static_cast<double>(j) / 2048) / 32);
    for (size_t k = 0; k < last.size(); ++k)
        ASSERT_LT(std::abs(spectrumAt(frame, k, 1024) - std::complex<double>(last[k].re, last[k].im)), 3e-6) << k;
    // The negated output and the delayed input must cancel.
    EXPECT_LT(rms(mixed(output, delayed(input))), 1e-6);
}

TEST(OverlapAdd, ClearingKeepsThePlaceInTheCycleAndInitDoesNot) {
    OverlapAddFft stft;
    int frames = 0;
    const auto count = [&](Spectrum) { ++frames; };
    stft.process(noise(1280 + 100), {}, count); // the 100 are no whole sub-block
    // Five whole sub-blocks have gone in, and a frame is due at every second one: the second and
    // the fourth.
    EXPECT_EQ(frames, 2);

    stft.clear();
    Signal output(1280, 1);
    stft.process(Signal(1280), output, count);
    // The sixth, eighth and tenth sub-blocks bring three more frames; a cycle begun anew would
    // bring only two.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(output, Signal(1280));

    stft.process(Signal(256), {}, count);
    // The sub-block before this is the eleventh, half a cycle. After init the next is a first one
    // again, so no frame follows.
    stft.init();
    stft.process(Signal(256), {}, count);
    EXPECT_EQ(frames, 5);
}

TEST(OverlapAdd, AllocatesOnlyWhenConstructedAndReleasesIt) {
    // The constructor fails at its first or its second request; in the second case it must give
    // the first block back.
    for (const int granted : {0, 1}) {
        const KernelHeap heap(granted);
        EXPECT_THROW(OverlapAddFft(), std::bad_alloc);
        EXPECT_EQ(heap.live(), 0);
    }
    const KernelHeap heap;
    auto stft = std::make_unique<OverlapAddFft>();
    const int requests = heap.requests();
    stft->process(noise(1024), {}, unchanged);
    stft.reset();
    EXPECT_EQ(heap.requests(), requests);
    EXPECT_EQ(heap.live(), 0);
}

} // namespace
} // namespace tessaron
