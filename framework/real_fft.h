// A real FFT of n points, n a power of two: the magnitude spectrum of a signal, and FIR filters to and from magnitudes.
//
// Bin k lies at k * rate / n. One thread at a time. Only a change of size allocates.
#pragma once

#include "framework/exceptions.h"
#include "framework/kernel_block.h"

#include <span>

namespace tessaron {

class DspRealFft {
public:
    struct DspRealFftErr : Exceptions::BasicException {
        using BasicException::BasicException;
        const char* description() const override { return "General DspRealFft error."; }
    };
    struct MemoryAllocationErr : DspRealFftErr {
        using DspRealFftErr::DspRealFftErr;
        const char* description() const override { return "Error allocating memory in DspRealFft."; }
    };
    struct InvalidParameterValue : DspRealFftErr {
        using DspRealFftErr::DspRealFftErr;
        const char* description() const override {
            return "Invalid paramter value for DspRealFft.  Must be power of 2.";
        }
    };

    enum class Window { none, hamming, hann, blackman, bartlett };
    enum class Scale { linear, decibels };

    explicit DspRealFft(int32_t n) { setSize(n); }

    /// Throws InvalidParameterValue and changes nothing unless n is a power of two. After a MemoryAllocationErr every
    /// transform throws the same until a size has been set.
    void setSize(int32_t n);
    int32_t size() const { return size_; }

    /// Writes n/2 bins for the first n samples of the input, padded with silence. Without a window, a full-scale sine
    /// on a bin reads n, or 0 dB.
    void magnitudeSpectrum(std::span<const float> input, std::span<float> output);

    /// Reads n/2 + 1 magnitudes and writes n linear-phase taps, centred on tap n/2 and Blackman-windowed.
    void designFir(std::span<const float> magnitudes, std::span<float> taps);

    /// Reads n taps and writes n/2 + 1 magnitudes.
    void magnitudeResponse(std::span<const float> taps, std::span<float> magnitudes);

    /// Multiplies by a window of `windowType` as long as the data. Fewer than three samples stay as they are.
    void applyWindow(std::span<float> data) const;

    // Settings of `magnitudeSpectrum`.
    bool zeroDc = false;
    Scale scaleMode = Scale::linear;
    Window windowType = Window::blackman;

private:
    struct Storage {
        KernelBlock<FftRealSpec> spec;
        KernelBlock<float> timeBuffer;
        KernelBlock<DspComplex> freqBuffer;
        KernelBlock<uint8_t> work;
    };

    static Storage allocate(int32_t n);
    void requireStorage() const;
    std::span<float> frame() const { return {storage_.timeBuffer.get(), static_cast<size_t>(size_)}; }
    float* spectrumFloats() const { return reinterpret_cast<float*>(storage_.freqBuffer.get()); }
    void measure(std::span<const float> samples, std::span<float> magnitudes) const;

    Storage storage_;
    int32_t size_ = 0;
};

} // namespace tessaron
