/*
 * Tests DspRealFft against spectra summed directly in double precision, over windows, input
 * lengths and sizes. Further tests take a designed filter back to its magnitudes, refuse wrong
 * sizes and let memory requests fail one by one. After such a failure the object throws until
 * setSize succeeds, and KernelHeap shows that nothing is left allocated.
 */
#include "framework/real_fft.h"

#include "tests/framework/kernel_heap.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace tessaron {
namespace {

using namespace test;
using Window = DspRealFft::Window;

// Dividing by length - 1 makes the window symmetric: x is 0 at the first sample and 1 at the last,
// so both get the same weight.
double weight(Window window, size_t index, size_t length) {
    const double x = static_cast<double>(index) / static_cast<double>(length - 1);
    switch (window) {
    case Window::hamming: return 0.54 - 0.46 * std::cos(kTwoPi * x);
    case Window::hann: return 0.5 - 0.5 * std::cos(kTwoPi * x);
    case Window::blackman: return 0.42 - 0.5 * std::cos(kTwoPi * x) + 0.08 * std::cos(2 * kTwoPi * x);
    case Window::bartlett: return 1 - std::abs(2 * x - 1);
    default: return 1;
    }
}

Signal spectrumOf(DspRealFft& fft, const Signal& input) {
    Signal bins(fft.size() / 2);
    fft.magnitudeSpectrum(input, bins);
    return bins;
}

TEST(RealFft, TheSpectrumIsThatOfTheWindowedAndPaddedOrCutInput) {
    constexpr size_t kSize = 256;
    DspRealFft fft(kSize);
    for (const Window window : {Window::none, Window::hamming, Window::hann, Window::blackman, Window::bartlett}) {
        for (const size_t length : {300, 100}) {
            const Signal input = noise(length);
            Signal frame = input;
            // Of 300 samples the last 44 are cut off, and 100 are followed by 156 zeros. The
            // window spans all 256 places, not just the input's length.
            frame.resize(kSize);
            for (size_t i = 0; i < kSize; ++i)
                frame[i] *= static_cast<float>(weight(window, i, kSize));
            // Bins above 0 are doubled to include their mirror images; bin 0 has none.
            Signal expected(kSize / 2);
            for (size_t k = 0; k < expected.size(); ++k)
                expected[k] = static_cast<float>(std::abs(spectrumAt(frame, k, kSize)) * (k == 0 ? 1 : 2));

            fft.windowType = window;
            EXPECT_LT(largestDifference(spectrumOf(fft, input), expected), 2e-4) << static_cast<int>(window);
        }
    }
}

class RealFftSizes : public LevelTest {};
FOR_EVERY_LEVEL(RealFftSizes);

TEST_P(RealFftSizes, AFullScaleSineReadsZeroDecibelsAndNothingIsAllocatedOrLeaked) {
    const KernelHeap heap;
    {
        DspRealFft fft(1);
        // Half of size 1 is 0 bins, so the spectrum is empty.
        EXPECT_EQ(spectrumOf(fft, {1}), Signal{});
        fft.windowType = Window::none;
        fft.scaleMode = DspRealFft::Scale::decibels;
        fft.zeroDc = true;
        for (int size = 4; size <= 1 << 17; size *= 2) {
            fft.setSize(size);
            const int requests = heap.requests();
            // Setting the size it already has must request no memory, nor may the transform after
            // it; the count was taken just before.
            fft.setSize(size);
            // The sine falls on bin size / 4, and the constant 0.5 would fill bin 0 if zeroDc did
            // not remove it.
            const Signal bins = spectrumOf(fft, mixed(sine(size, 1, 4, 1), Signal(size, 0.5)));
            EXPECT_NEAR(bins[size / 4], 0, 1e-4) << size;
            // A removed bin reads a finite floor that sinks with the size, toDb(2.5e-10) for size
            // 4, and not minus infinity.
            EXPECT_NEAR(bins[0], toDb(1e-9 / size), 1e-4) << size;
            EXPECT_EQ(heap.requests(), requests) << size;
        }
    }
    EXPECT_EQ(heap.live(), 0);
}

TEST(RealFft, ADesignedFilterIsCentredAndFollowsItsMagnitudes) {
    DspRealFft fft(4096);
    fft.windowType = Window::bartlett; // concerns neither operation
    Signal wanted(2049, 1);
    std::fill(wanted.begin() + 500, wanted.begin() + 600, 0.0f);
    Signal taps(4096);
    fft.designFir(wanted, taps);
    Signal response(2049);
    // This yields magnitudes without a sign, so they are compared with the wanted values directly,
    // whereas the complex spectrum alternates.
    fft.magnitudeResponse(taps, response);

    for (const size_t bin : {0, 495, 505, 550, 605, 2048}) {
        // The delay of 2048 samples turns every second bin round.
        const double expected = bin % 2 == 0 ? wanted[bin] : -wanted[bin];
        EXPECT_LT(std::abs(spectrumAt(taps, bin, 4096) - expected), 1e-4) << bin;
        EXPECT_NEAR(response[bin], wanted[bin], 1e-4) << bin;
    }
    // At an edge, the Blackman window mixes in 0.25 and 0.04 of the two nearest bins on either side.
    EXPECT_NEAR(response[500], 0.29, 1e-3);
}

TEST(RealFft, AWrongSizeChangesNothing) {
    DspRealFft fft(64);
    const Signal before = spectrumOf(fft, noise(64));
    // INT_MIN has a single bit set, so a test for powers of two that looks at the bits alone would
    // let it pass.
    for (const int size : {0, -4, 3, 1000, INT_MIN})
        EXPECT_THROW(fft.setSize(size), DspRealFft::InvalidParameterValue) << size;
    EXPECT_EQ(spectrumOf(fft, noise(64)), before);
}

TEST(RealFft, WithoutMemoryItThrowsUntilASizeIsSet) {
    // Counts the requests that size 256 takes, so the loop below can fail each of them in turn.
    // The transform is destroyed before the heap puts the old allocator back.
    const int requests = [] {
        const KernelHeap heap;
        const DspRealFft fft(256);
        return heap.requests();
    }();
    for (int granted = 0; granted < requests; ++granted) {
        DspRealFft fft(64);
        const KernelHeap heap(granted);
        EXPECT_THROW(fft.setSize(256), DspRealFft::MemoryAllocationErr);
        try {
            spectrumOf(fft, {});
            ADD_FAILURE() << "no exception";
        } catch (const Exceptions::BasicException& error) {
            EXPECT_EQ(error.report(),
                      "Error allocating memory in DspRealFft.\nDspRealFft constructor failed allocating memory\n");
        }
        // Only the one request numbered granted fails and later ones succeed again, so the object
        // can recover under the same heap. No input counts as silence and gives 32 zeros.
        fft.setSize(64);
        EXPECT_EQ(spectrumOf(fft, {}), Signal(32));
    }
}

TEST(RealFft, AReportHoldsTheFieldsThatAreSet) {
    EXPECT_EQ(DspRealFft::DspRealFftErr("Text", "file.cpp", 12, -5).report(),
              "Error Number: -5\nGeneral DspRealFft error.\nText\nSource File: file.cpp\nLine Number: 12\n");
    // Without an error number and a line number, their lines are missing from the report.
    EXPECT_EQ(DspRealFft::DspRealFftErr("", "file.cpp").report(), "General DspRealFft error.\nSource File: file.cpp\n");
}

} // namespace
} // namespace tessaron
