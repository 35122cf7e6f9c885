/*
 * Runs one set of taps along either of two paths: `process` hands blocks to the kernel library and
 * keeps their full length, while `processDirect` computes each sample from `delayLine_` and drops
 * the start-up delay once. Changed taps reach the kernel in place through `setTaps` if their
 * number is the same, otherwise through a rebuilt state.
 */
#include "framework/fir_filter.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <utility>

namespace tessaron {

namespace {

KernelBlock<uint8_t> allocateState(size_t numTaps) {
    int32_t bytes = 0;
    if (dspFirStateSize(static_cast<int32_t>(numTaps), &bytes) != kDspOk)
        return nullptr;
    KernelBlock<uint8_t> buffer(dspAllocBytes(bytes));
    if (!buffer)
        throw std::bad_alloc();
    return buffer;
}

} // namespace

int CFirFilter::reset() {
    std::ranges::fill(delayLine_, 0.0f);
    dspFirSetDelayLine(state_, nullptr);
    skipPending_ = true;
    return kOk;
}

int CFirFilter::processDirect(const float* in, float* out, unsigned count, unsigned* outCount) {
    if (count == 0)
        return kOk;
    if (in == nullptr || out == nullptr || outCount == nullptr)
        return kNullPointer;
    for (unsigned i = 0; i < count; ++i)
        out[i] = filterSample(in[i]);
    // All outputs are computed first, so that the history is complete, and then moved down: 8 taps
    // and 10 samples drop 4 and leave 6. A block no longer than the delay loses everything, and
    // later calls drop nothing more.
    const size_t skipped = std::exchange(skipPending_, false) ? numTaps() / 2 : 0;
    *outCount = count - static_cast<unsigned>(std::min<size_t>(skipped, count));
    std::shift_left(out, out + count, static_cast<ptrdiff_t>(skipped));
    return kOk;
}

int CFirFilter::process(const float* in, float* out, unsigned count, unsigned* outCount) {
    *outCount = count;
    dspFirFilter(in, out, static_cast<int32_t>(count), state_);
    return kOk;
}

int CFirFilter::setTaps(std::span<const float> newTaps) {
    if (std::ranges::equal(newTaps, taps_))
        return kOk;
    if (newTaps.size() == numTaps()) {
        std::ranges::copy(newTaps, taps_.begin());
        dspFirSetTaps(taps_.data(), state_);
    } else {
        // The qualified call keeps a derived class's `replaceTaps` from running here.
        CFirFilter::replaceTaps(newTaps);
    }
    skipPending_ = true;
    return kOk;
}

int CFirFilter::replaceTaps(std::span<const float> newTaps) {
    if (std::ranges::equal(newTaps, taps_))
        return kOk;
    if (newTaps.size() != numTaps())
        resize(newTaps.size());
    std::ranges::copy(newTaps, taps_.begin());
    buildState();
    return kOk;
}

void CFirFilter::resize(size_t length) {
    // Whatever can fail comes first.
    taps_.reserve(length);
    delayLine_.reserve(length);
    stateBuffer_ = allocateState(length);
    // The old pointer led into the buffer just replaced; `buildState` has to set it anew before
    // the kernel filters again.
    state_ = nullptr;
    taps_.resize(length);
    delayLine_.resize(length);
}

void CFirFilter::buildState() {
    dspFirInit(&state_, taps_.data(), static_cast<int32_t>(numTaps()), delayLine_.data(), stateBuffer_.get());
}

float CFirFilter::filterSample(float sample) {
    if (delayLine_.empty())
        return 0;
    std::shift_right(delayLine_.begin(), delayLine_.end(), 1);
    delayLine_.front() = sample;
    // Both run backwards, so the sum starts with the oldest sample and the last tap.
    return std::inner_product(taps_.rbegin(), taps_.rend(), delayLine_.rbegin(), 0.0f);
}

} // namespace tessaron
