// The short-time FFT engine for one channel: frames of 1024 samples every 512, a sine window before and after.
//
//     stft.process(input, output, [&](OverlapAddFft::Spectrum bins) { ... });
//
// A spectrum left as it is gives the input back, `kDelay` samples later. One thread at a time; only construction
// allocates.
#pragma once

#include "framework/kernel_block.h"

#include <array>
#include <span>

namespace tessaron {

class OverlapAddFft {
public:
    static constexpr size_t kFftSize = 1024;
    static constexpr size_t kHop = kFftSize / 2;
    static constexpr size_t kSubBlock = 256;
    static constexpr size_t kDelay = kFftSize - kSubBlock;

    /// All bins, the mirrored upper half included.
    using Spectrum = std::span<DspComplex, kFftSize>;

    /// Throws std::bad_alloc.
    OverlapAddFft();

    /// Starts over: no history, and the next sub-block is the first of a frame.
    void init();

    /// Silences the history but keeps the place in the cycle.
    void clear();

    /// Runs the cycle on every whole sub-block of `in` and calls `changeSpectrum(Spectrum)` for every second one.
    /// `out` may be `in`, or empty if no output is wanted.
    template <class Step>
    void process(std::span<const float> in, std::span<float> out, Step&& changeSpectrum) {
        for (size_t start = 0; start + kSubBlock <= in.size(); start += kSubBlock) {
            if (analyse(in.subspan(start).first<kSubBlock>())) {
                changeSpectrum(Spectrum(spectrum_));
                inverseTransform(spectrum_);
                overlapAdd(spectrum_);
            }
            if (!out.empty())
                readBlock(out.subspan(start).first<kSubBlock>());
            if (writePosition_ + kSubBlock == kHop)
                advance();
        }
    }

    // The steps of the cycle. Both transforms are scaled by 1/32, which keeps the energy.
    void shiftFrame();
    void writeBlock(std::span<const float, kSubBlock> input);
    /// True when the frame is complete; the position is then back at 0.
    bool stepWritePosition();
    void applyAnalysisWindow(Spectrum work) const;
    void forwardTransform(Spectrum work);
    void inverseTransform(Spectrum work);
    void overlapAdd(Spectrum work);
    void readBlock(std::span<float, kSubBlock> output) const;
    void advance();

private:
    /// True when the sub-block has completed a frame, whose spectrum is then in `spectrum_`.
    bool analyse(std::span<const float, kSubBlock> input);

    // Real samples go in and only real parts come out, so neither of these keeps imaginary parts.
    alignas(16) std::array<float, kFftSize> frame_{};
    alignas(16) std::array<float, kFftSize> overlap_{};
    alignas(16) std::array<DspComplex, kFftSize> spectrum_{};
    size_t writePosition_ = 0; ///< samples in the newer half of the frame
    KernelBlock<uint8_t> specBlock_;
    KernelBlock<uint8_t> fftWork_;
    FftComplexSpec* spec_ = nullptr; ///< inside `specBlock_`
};

} // namespace tessaron
