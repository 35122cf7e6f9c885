/*
 * Collects sub-blocks of 256 samples and transforms the latest 1024 at every second one. The sine
 * window is applied before the forward and after the inverse transform; frames overlap by half, so
 * the two weights of a sample add up to sin² + cos² = 1. The position steps before output is read:
 * the sub-block that completes a frame reads the first quarter of `overlap_`, the next one the
 * second quarter, and then `advance` moves on.
 */
#include "framework/overlap_add_fft.h"

#include <xmmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <numbers>

namespace tessaron {

namespace {

constexpr size_t kLanes = 4;

/// sin(pi * j / 1024) to six decimals.
const std::array<float, OverlapAddFft::kFftSize> stftSineWindow = [] {
    std::array<float, OverlapAddFft::kFftSize> window{};
    for (size_t j = 0; j < window.size(); ++j) {
        const double angle = std::numbers::pi * static_cast<double>(j) / window.size();
        window[j] = static_cast<float>(std::round(std::sin(angle) * 1e6) / 1e6);
    }
    return window;
}();

} // namespace

OverlapAddFft::OverlapAddFft() {
    constexpr int32_t kOrder = std::countr_zero(kFftSize);
    int32_t specSize = 0;
    int32_t initSize = 0;
    int32_t workSize = 0;
    dspFftGetSizeComplex(kOrder, kDspFftScaleUnitary, 0, &specSize, &initSize, &workSize);
    specBlock_.reset(dspAllocBytes(specSize));
    // One buffer serves first the initialisation and then the transforms, so it takes the larger
    // size.
    fftWork_.reset(dspAllocBytes(std::max(initSize, workSize)));
    if (!fftWork_ ||
        dspFftInitComplex(&spec_, kOrder, kDspFftScaleUnitary, 0, specBlock_.get(), fftWork_.get()) != kDspOk)
        throw std::bad_alloc();
}

void OverlapAddFft::init() {
    writePosition_ = 0;
    clear();
}

void OverlapAddFft::clear() {
    frame_.fill(0);
    overlap_.fill(0);
}

bool OverlapAddFft::analyse(std::span<const float, kSubBlock> input) {
    if (writePosition_ == 0)
        shiftFrame();
    writeBlock(input);
    if (!stepWritePosition())
        return false;
    applyAnalysisWindow(spectrum_);
    forwardTransform(spectrum_);
    return true;
}

// Has to run before the first write of a hop, which would overwrite the newer half that is to
// become the older one.
void OverlapAddFft::shiftFrame() { std::copy_n(&frame_[kHop], kHop, frame_.begin()); }

void OverlapAddFft::writeBlock(std::span<const float, kSubBlock> input) {
    std::ranges::copy(input, &frame_[kHop + writePosition_]);
}

bool OverlapAddFft::stepWritePosition() {
    // Goes 0, 256, 0, so every second call completes a frame.
    writePosition_ = (writePosition_ + kSubBlock) % kHop;
    return writePosition_ == 0;
}

void OverlapAddFft::applyAnalysisWindow(Spectrum work) const {
    for (size_t j = 0; j < kFftSize; j += kLanes) {
        const __m128 windowed = _mm_load_ps(&frame_[j]) * _mm_loadu_ps(&stftSineWindow[j]);
        // Interleaves zeros as imaginary parts: a b c d becomes a 0 b 0 here and c 0 d 0 below.
        _mm_storeu_ps(&work[j].re, _mm_unpacklo_ps(windowed, _mm_setzero_ps()));
        _mm_storeu_ps(&work[j + 2].re, _mm_unpackhi_ps(windowed, _mm_setzero_ps()));
    }
}

void OverlapAddFft::forwardTransform(Spectrum work) {
    dspFftForwardComplex(work.data(), work.data(), spec_, fftWork_.get());
}

void OverlapAddFft::inverseTransform(Spectrum work) {
    dspFftInverseComplex(work.data(), work.data(), spec_, fftWork_.get());
}

void OverlapAddFft::overlapAdd(Spectrum work) {
    for (size_t j = 0; j < kFftSize; j += kLanes) {
        // Picks elements 0 and 2 of each load, the real parts of four bins.
        const __m128 realParts =
            _mm_shuffle_ps(_mm_loadu_ps(&work[j].re), _mm_loadu_ps(&work[j + 2].re), _MM_SHUFFLE(2, 0, 2, 0));
        _mm_store_ps(&overlap_[j], _mm_load_ps(&overlap_[j]) + realParts * _mm_loadu_ps(&stftSineWindow[j]));
    }
}

void OverlapAddFft::readBlock(std::span<float, kSubBlock> output) const {
    std::copy_n(&overlap_[writePosition_], kSubBlock, output.begin());
}

// Belongs after both quarters of the finished half have been read. The upper half is zeroed
// because the next frame is added to it, not stored.
void OverlapAddFft::advance() {
    std::copy_n(&overlap_[kHop], kHop, overlap_.begin());
    std::fill_n(&overlap_[kHop], kHop, 0.0f);
}

} // namespace tessaron
