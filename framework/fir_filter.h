// A streaming FIR filter: give it taps, then blocks of any length.
//
// `process` runs the kernel library; `processDirect` is a plain loop with a history of its own. Use one or the other.
// One thread at a time. Only a new number of taps allocates; if that fails, std::bad_alloc leaves the filter as it was.
#pragma once

#include "framework/kernel_block.h"

#include <span>
#include <vector>

namespace tessaron {

class CFirFilter {
public:
    enum Status { kOk = 0, kNullPointer = 2 };

    CFirFilter() = default;
    CFirFilter(CFirFilter&&) = default;
    CFirFilter& operator=(CFirFilter&&) = default;
    virtual ~CFirFilter() = default;

    /// Silences the history.
    virtual int reset();

    /// The first call after `reset` or new taps drops the filter's delay: up to half as many outputs as it has taps.
    virtual int processDirect(const float* in, float* out, unsigned count, unsigned* outCount);

    /// `out` may be `in`, but long filters are many times faster between two arrays. Without taps nothing is written.
    virtual int process(const float* in, float* out, unsigned count, unsigned* outCount);

    void process(std::span<const float> in, std::span<float> out) {
        unsigned written = 0;
        process(in.data(), out.data(), static_cast<unsigned>(in.size()), &written);
    }

    /// The first tap weighs the newest sample. With as many taps as before, filtering goes on with the old history.
    virtual int setTaps(std::span<const float> newTaps);

    /// Like `setTaps`, but if the taps differ `process` always starts over from the history of `processDirect`.
    virtual int replaceTaps(std::span<const float> newTaps);

    std::span<const float> taps() const { return taps_; }
    size_t numTaps() const { return taps_.size(); }

private:
    void resize(size_t length);
    void buildState();
    float filterSample(float sample);

    std::vector<float> taps_;
    std::vector<float> delayLine_; ///< of `processDirect`; newest first, as the kernel takes a history
    KernelBlock<uint8_t> stateBuffer_;
    FirState* state_ = nullptr; ///< inside `stateBuffer_`
    bool skipPending_ = true;
};

} // namespace tessaron
