// Filtering a stream: in direct form, or long calls of long filters by overlap-save.
//
// Both ways leave the last `tapsLen` input samples in the delay line, so a stream may change between them at any call.
// The oldest of those samples never reaches an output.
#pragma once

#include "kernels/fir/levels.h"
#include "kernels/fir/state.h"

namespace dsp::fir {
namespace {

inline constexpr int32_t kShortestFftCall = 512;

inline bool suitsFft(const FirState* state, int32_t len) { return len >= kShortestFftCall && state->fftLen > 0; }

template <class Level>
void keepHistory(FirState* state, const float* inputEnd) {
    Level::copy(inputEnd - state->tapsLen, state->delayLine.alwaysIn(state), state->tapsLen);
}

/// Only the outputs that reach back into the history need their input staged behind it.
template <class Level, auto& convolve>
void filterDirectly(FirState* state, const float* src, float* dst, int32_t len) {
    const int32_t tapsLen = state->tapsLen;
    float* history = state->delayLine.alwaysIn(state);
    Level::copy(src, history + tapsLen, smaller(len, state->directThreshold));
    if (len <= state->directThreshold) {
        convolve(state, history + 1, dst, len);
        Level::move(history + len, history, tapsLen);
        return;
    }
    const int32_t staged = state->directThreshold - 1;
    convolve(state, history + 1, dst, staged);
    convolve(state, src + staged - tapsLen + 1, dst + staged, len - staged);
    keepHistory<Level>(state, src + len);
}

/// `count` outputs from a window of count + tapsLen - 1 samples, which may be the state's own block. Those are the
/// outputs of the circular convolution that do not wrap round.
template <class Level>
DspStatus convolveBlock(FirState* state, const float* window, float* dst, int32_t count) {
    const int32_t overlap = state->tapsLen - 1, filled = overlap + count;
    const FftRealSpec* spec = state->fftSpec.in(state);
    uint8_t* work = state->fftWork.in(state);
    float* block = state->fftBlock.alwaysIn(state);
    if (filled < state->fftLen) {
        if (window != block)
            Level::copy(window, block, filled);
        Level::zero(block + filled, state->fftLen - filled);
        window = block;
    }
    if (const DspStatus status = Level::fftForward(window, block, spec, work); status != kDspOk)
        return status;
    Level::mulPacked(state->tapsSpectrum.in(state), block, state->fftLen);
    if (const DspStatus status = Level::fftInverse(block, block, spec, work); status != kDspOk)
        return status;
    return Level::copy(block + overlap, dst, count);
}

template <class Level>
DspStatus filterByFft(FirState* state, const float* src, float* dst, int32_t len) {
    const int32_t overlap = state->tapsLen - 1, outputsPerBlock = state->fftLen - overlap;
    float* block = state->fftBlock.alwaysIn(state);
    int32_t count = smaller(len, outputsPerBlock);
    Level::copy(state->delayLine.alwaysIn(state) + 1, block, overlap);
    Level::copy(src, block + overlap, count);
    keepHistory<Level>(state, count == len ? block + overlap + len : src + len);

    DspStatus status = convolveBlock<Level>(state, block, dst, count);
    for (int32_t done = count; done < len && status == kDspOk; done += count) {
        count = smaller(len - done, outputsPerBlock);
        status = convolveBlock<Level>(state, src + done - overlap, dst + done, count);
    }
    return status;
}

/// `convolve` computes outputs from a window; `fftPath` filters a whole call.
template <class Level, auto& convolve, auto& fftPath>
DspStatus filter(const float* src, float* dst, int32_t len, FirState* state) {
    if (const DspStatus status = checkArrays(len, state, src, dst); status != kDspOk)
        return status;
    if (state->kind != FirState::kKind)
        return kDspWrongRecord;

    const auto filterApart = [state](const float* from, float* to, int32_t count, bool byFft) {
        if (byFft)
            return fftPath(state, from, to, count);
        filterDirectly<Level, convolve>(state, from, to, count);
        return kDspOk;
    };
    if (src != dst)
        return filterApart(src, dst, len, suitsFft(state, len));

    // In place the choice goes by the samples that follow a block, so the last block always runs in direct form.
    float* scratch = state->blockScratch.alwaysIn(state);
    for (int32_t count = 0; len > 0; dst += count) {
        count = smaller(len, Level::kScratchFloats);
        len -= count;
        if (const DspStatus status = filterApart(dst, scratch, count, suitsFft(state, len)); status != kDspOk)
            return status;
        Level::copy(scratch, dst, count);
    }
    return kDspOk;
}

} // namespace
} // namespace dsp::fir
