// Building a FIR state in the caller's buffer, and replacing its taps or its history.
#pragma once

#include "kernels/fir/layout.h"
#include "kernels/fir/state.h"

namespace dsp::fir {
namespace {

// Turns the caller's order round: 3, 2, 1 with the newest first is stored as 1, 2, 3. The caller
// must supply delayLen samples, or null for a silent past. The staging room behind them is left as
// it is.
template <class Level>
void storeHistory(FirState* state, const float* newestFirst) {
    float* history = state->delayLine.alwaysIn(state);
    if (newestFirst == nullptr)
        Level::zero(history, state->delayLen);
    else
        copyReversed(newestFirst, history, state->delayLen);
}

template <class Level>
void storeDirectTaps(FirState* state, const float* taps) {
    using V = typename Level::Vector;
    using Rows = typename Level::TapRows;
    const int32_t tapsLen = state->tapsLen;
    float* rows = state->reversedTaps.alwaysIn(state);
    // Clears the gaps that write skips. With 5 taps in shifted rows of 8, row 1 fills places 1 to
    // 5 and leaves 0, 6 and 7.
    Level::zero(rows, Rows::floats(tapsLen));
    Rows::write(taps, rows, tapsLen);
    float* replicated = state->replicatedTaps.alwaysIn(state);
    // With four lanes, tap 2 fills floats 8 to 11. The block is rounded up to a multiple of four
    // vectors, and those past tapsLen are not written.
    for (int32_t i = 0; i < tapsLen; ++i)
        V::broadcast(loadFloat(taps + i)).store(replicated + i * V::kLanes);
}

// Needs fftLen, the spec and the work area to be set already. The taps go in natural order, padded
// to the length of the blocks they will be multiplied with: 100 taps are followed by 156 zeros to
// make 256.
template <class Level>
DspStatus storeTapsSpectrum(FirState* state, const float* taps) {
    float* spectrum = state->tapsSpectrum.in(state);
    Level::copy(taps, spectrum, state->tapsLen);
    Level::zero(spectrum + state->tapsLen, state->fftLen - state->tapsLen);
    return Level::fftForward(spectrum, spectrum, state->fftSpec.in(state), state->fftWork.in(state));
}

/// The header of a state that filters in direct form only.
template <class Level>
FirState directHeader(int32_t tapsLen, const Plan& plan) {
    // The cast loses nothing, because init has already refused plans above INT32_MAX bytes.
    const auto offset = [](int64_t bytes) { return static_cast<uint32_t>(bytes); };
    // For 5 taps and 4 lanes directThreshold is 8 + 1 = 9. It must stay above tapsLen: longer
    // calls take their new history from the last tapsLen inputs. Integer members not named here
    // become 0.
    return {.kind = FirState::kKind,
            .reversedTaps = {offset(plan.layout.tapRows)},
            .delayLine = {offset(plan.layout.delayLine)},
            .tapsLen = tapsLen,
            .directThreshold = static_cast<int32_t>(roundUp(tapsLen, Level::Vector::kLanes) + 1),
            .fftLen = FirState::kNoFft,
            .replicatedTaps = {offset(plan.layout.replicatedTaps)},
            .delayLen = tapsLen,
            .fftBlock = {offset(plan.layout.fftBlock)},
            .fftWorkSize = plan.fft.workBytes,
            .blockScratch = {offset(plan.layout.blockScratch)},
            .reservedArea = {offset(plan.layout.reservedArea)}};
}

/// A state that fails to get this part still filters, only more slowly.
template <class Level>
void addFftPart(FirState* state, const float* taps, const Plan& plan) {
    const auto at = [state](int64_t bytes) { return reinterpret_cast<uint8_t*>(state) + bytes; };
    const Layout& layout = plan.layout;
    FftRealSpec* spec = nullptr;
    // On failure fftLen keeps the kNoFft from the header, so filter stays with the direct form.
    if (Level::fftInit(&spec, plan.fft.order, kFftFlag, 0, at(layout.fftSpec), at(layout.fftInitScratch)) != kDspOk)
        return;
    state->fftSpec.set(state, spec);
    state->tapsSpectrum.set(state, at(layout.tapsSpectrum));
    // An empty work area would share its address with fftBlock, so null is stored instead.
    state->fftWork.set(state, plan.fft.workBytes > 0 ? at(layout.fftWork) : nullptr);
    // Set before the spectrum is computed, which reads it for the padding, and withdrawn if that
    // fails.
    state->fftLen = static_cast<int32_t>(plan.fft.len);
    if (storeTapsSpectrum<Level>(state, taps) != kDspOk)
        state->fftLen = FirState::kNoFft;
}

template <class Level>
DspStatus stateSize(int32_t tapsLen, int32_t* size) {
    if (size == nullptr)
        return kDspNullPointer;
    const Plan plan = planState<Level>(tapsLen);
    // On failure the caller's size is left untouched. For 5 taps at Level0 the result is 16768
    // bytes, 16384 of them scratch.
    if (plan.status == kDspOk)
        *size = static_cast<int32_t>(plan.layout.bufferBytes);
    return plan.status;
}

template <class Level>
DspStatus init(FirState** result, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer) {
    if (result == nullptr || taps == nullptr || buffer == nullptr)
        return kDspNullPointer;
    const Plan plan = planState<Level>(tapsLen);
    if (plan.status != kDspOk)
        return plan.status;
    // Skips at most 15 bytes, which the 16 bytes of slack in bufferBytes cover.
    auto* state = reinterpret_cast<FirState*>(alignUp(buffer, kStateAlignment));
    *state = directHeader<Level>(tapsLen, plan);
    // The header has to be written first, as these steps find their arrays through its offsets.
    storeDirectTaps<Level>(state, taps);
    storeHistory<Level>(state, dly);
    if (plan.fft.len > 0)
        addFftPart<Level>(state, taps, plan);
    *result = state;
    // The state lives inside the buffer, so the caller must keep that buffer for as long as it
    // filters.
    return kDspOk;
}

template <class Level>
DspStatus setDelayLine(FirState* state, const float* dly) {
    if (state == nullptr)
        return kDspNullPointer;
    if (state->kind != FirState::kKind)
        return kDspWrongRecord;
    storeHistory<Level>(state, dly);
    return kDspOk;
}

template <class Level>
DspStatus setTaps(const float* taps, FirState* state) {
    if (state == nullptr || taps == nullptr)
        return kDspNullPointer;
    if (state->kind != FirState::kKind)
        return kDspWrongRecord;
    // Expects as many taps as at init and keeps the history. The direct copies are replaced first,
    // and stay replaced even if the spectrum then fails.
    storeDirectTaps<Level>(state, taps);
    const DspStatus status = state->fftLen > 0 ? storeTapsSpectrum<Level>(state, taps) : kDspOk;
    // With its record gone, the FFT path reports an error instead of filtering with a broken spectrum.
    if (status != kDspOk)
        Level::fftFree(state->fftSpec.in(state));
    return status;
}

} // namespace
} // namespace dsp::fir
