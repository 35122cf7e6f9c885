// Where the blocks of a FIR state lie. Sizing and set-up both read this one plan.
#pragma once

#include "kernels/fir/levels.h"

namespace dsp::fir {
namespace {

inline constexpr int32_t kStateAlignment = 16;
inline constexpr int32_t kFewestFftTaps = 64;
inline constexpr int32_t kFftFlag = kDspFftScaleInverse;

/// The transforms of a filter: twice the smallest power of two above its length. All 0 for a short filter.
struct FftPart {
    int32_t order, specBytes, initBytes, workBytes;
    int64_t len;
};

/// Distances in bytes from the record's start. They are wide, so that no filter length can wrap them.
struct Layout {
    int64_t tapRows, delayLine, replicatedTaps, reservedArea;
    int64_t fftSpec, fftInitScratch, tapsSpectrum, fftWork, fftBlock;
    int64_t blockScratch, bufferBytes;
};

template <class Level>
Layout layOut(int64_t tapsLen, const FftPart& fft) {
    int64_t end = Level::kHeaderBytes;
    const auto bytes = [&end](int64_t count) { return (end += count) - count; };
    const auto floats = [&bytes](int64_t count) { return bytes(count * int64_t{sizeof(float)}); };
    return {.tapRows = floats(Level::TapRows::floats(tapsLen)),
            .delayLine = floats(Level::delayLineFloats(tapsLen)),
            .replicatedTaps = floats(roundUp(tapsLen, 4) * Level::Vector::kLanes),
            .reservedArea = bytes(16),
            .fftSpec = bytes(fft.specBytes),
            .fftInitScratch = bytes(fft.initBytes),
            .tapsSpectrum = floats(fft.len),
            .fftWork = bytes(fft.workBytes),
            .fftBlock = floats(fft.len),
            .blockScratch = floats(Level::kScratchFloats),
            .bufferBytes = end + Level::spareFloats(tapsLen) * int64_t{sizeof(float)} + kStateAlignment};
}

struct Plan {
    DspStatus status;
    FftPart fft;
    Layout layout;
};

template <class Level>
Plan planState(int32_t tapsLen) {
    if (tapsLen <= 0)
        return {kDspBadFirLength};
    FftPart fft{};
    if (tapsLen >= kFewestFftTaps) {
        const int32_t bitsOfLength = 32 - __builtin_clz(tapsLen);
        fft.order = bitsOfLength + 1;
        fft.len = int64_t{1} << fft.order;
        if (Level::fftGetSize(fft.order, kFftFlag, 0, &fft.specBytes, &fft.initBytes, &fft.workBytes) != kDspOk)
            return {kDspOutOfMemory};
    }
    const Layout layout = layOut<Level>(tapsLen, fft);
    return {layout.bufferBytes <= INT32_MAX ? kDspOk : kDspOutOfMemory, fft, layout};
}

} // namespace
} // namespace dsp::fir
