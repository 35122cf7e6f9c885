/*
 * Turns signals into magnitude spectra, and magnitudes into FIR taps and back, on one FFT plan and
 * its buffers. `setSize` builds these before any transform can run. A signal is copied, padded and
 * windowed in the time buffer, then measured and scaled; filter design runs the other way, from
 * spectrum to time buffer. Each transform overwrites the shared spectrum buffer, so results last
 * only in the caller's spans.
 */
#include "framework/real_fft.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tessaron {

namespace {

void multiplyByWindow(DspRealFft::Window window, std::span<float> data) {
    using enum DspRealFft::Window;
    const auto length = static_cast<int32_t>(data.size());
    switch (window) {
    case none: break;
    case hamming: dspWindowHamming(data.data(), data.data(), length); break;
    case hann: dspWindowHann(data.data(), data.data(), length); break;
    case blackman: dspWindowBlackman(data.data(), data.data(), length); break;
    case bartlett: dspWindowBartlett(data.data(), data.data(), length); break;
    }
}

void convertToDecibels(std::span<float> magnitudes, float fullScale) {
    // Takes the place of zero, whose logarithm is minus infinity: with a full scale of 1024 it
    // reads about -240 dB.
    constexpr float kSilence = 1e-9f;
    for (float& value : magnitudes) {
        const double ratio = (value > 0 ? value : kSilence) / fullScale;
        value = 20 * static_cast<float>(std::log10(ratio));
    }
}

/// At no level does a transform need more than its own length and the slack to align it.
int32_t workBytes(int32_t n) { return static_cast<int32_t>(std::min<int64_t>(int64_t{n} * 4 + 64, INT32_MAX)); }

} // namespace

void DspRealFft::setSize(int32_t n) {
    if (n <= 0 || !std::has_single_bit(static_cast<uint32_t>(n)))
        throw InvalidParameterValue();
    if (n == size_ && storage_.spec)
        return;
    // The old blocks go first, so both sizes are never held at once. If `allocate` then throws,
    // the spec stays null, which `requireStorage` reports and which lets the same size be tried
    // again.
    storage_ = {};
    storage_ = allocate(n);
    size_ = n;
}

DspRealFft::Storage DspRealFft::allocate(int32_t n) {
    const int32_t order = std::countr_zero(static_cast<uint32_t>(n));
    FftRealSpec* spec = nullptr;
    if (dspFftCreateReal(&spec, order, kDspFftScaleInverse, 0) != kDspOk)
        throw MemoryAllocationErr();
    Storage storage;
    storage.spec.reset(spec);
    storage.timeBuffer.reset(dspAllocFloat(n));
    storage.freqBuffer.reset(dspAllocComplex(n / 2 + 1));
    storage.work.reset(dspAllocBytes(workBytes(n)));
    if (!storage.timeBuffer || !storage.freqBuffer || !storage.work)
        throw MemoryAllocationErr();
    return storage;
}

void DspRealFft::magnitudeSpectrum(std::span<const float> input, std::span<float> output) {
    requireStorage();
    const auto samples = input.first(std::min(input.size(), frame().size()));
    std::fill(std::ranges::copy(samples, frame().begin()).out, frame().end(), 0.0f);
    applyWindow(frame());

    const auto bins = output.first(size_ / 2);
    if (bins.empty())
        return;
    measure(frame(), bins);
    if (zeroDc)
        bins[0] = 0;
    // Every bin but the first has its twin among the negative frequencies.
    dspMulConstInPlace(2, bins.data() + 1, size_ / 2 - 1);
    // Comes last, because the doubling needs linear values. Without a window, a full-scale sine on
    // a bin measures n/2, doubled to n, which is 0 dB here.
    if (scaleMode == Scale::decibels)
        convertToDecibels(bins, static_cast<float>(size_));
}

void DspRealFft::designFir(std::span<const float> magnitudes, std::span<float> taps) {
    requireStorage();
    // Zero imaginary parts give a response symmetric about sample 0, wrapped round the ends of the
    // frame.
    std::ranges::transform(magnitudes.first(size_ / 2 + 1), storage_.freqBuffer.get(), [](float magnitude) {
        return DspComplex{magnitude, 0};
    });
    dspFftInverseReal(spectrumFloats(), frame().data(), storage_.spec.get(), storage_.work.get());
    taps = taps.first(size_);
    // Brings sample 0 to the middle, where the window peaks: for n = 8 the order becomes 4, 5, 6,
    // 7, 0, 1, 2, 3.
    std::ranges::rotate_copy(frame(), frame().begin() + size_ / 2, taps.begin());
    multiplyByWindow(Window::blackman, taps);
}

void DspRealFft::magnitudeResponse(std::span<const float> taps, std::span<float> magnitudes) {
    requireStorage();
    measure(taps.first(size_), magnitudes.first(size_ / 2 + 1));
}

void DspRealFft::applyWindow(std::span<float> data) const { multiplyByWindow(windowType, data); }

void DspRealFft::requireStorage() const {
    if (!storage_.spec)
        throw MemoryAllocationErr("DspRealFft constructor failed allocating memory");
}

// The length of `magnitudes` picks the bins: n/2 leaves out the one at half the rate, n/2 + 1
// includes it.
void DspRealFft::measure(std::span<const float> samples, std::span<float> magnitudes) const {
    dspFftForwardReal(samples.data(), spectrumFloats(), storage_.spec.get(), storage_.work.get());
    dspMagnitude(storage_.freqBuffer.get(), magnitudes.data(), static_cast<int32_t>(magnitudes.size()));
}

} // namespace tessaron
