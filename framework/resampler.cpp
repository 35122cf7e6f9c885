/*
 * Raises a stream's rate by stuffing zeros and filtering, and lowers it by filtering and dropping
 * samples. Each direction keeps its own filter history and phase, so a block may end anywhere
 * between two kept samples and the next one carries on from there. Both borrow one scratch buffer,
 * which carries nothing between calls.
 */
#include "framework/resampler.h"

#include "framework/resampler_tables.h"

#include <algorithm>
#include <new>

namespace tessaron {

namespace {

std::span<const float> antiAliasTaps(int factor) {
    switch (factor) {
    case 2: return kAntiAliasTaps2;
    case 4: return kAntiAliasTaps4;
    case 6: return kAntiAliasTaps6;
    default: return kAntiAliasTaps3;
    }
}

unsigned stuffedLength(unsigned count, int factor, unsigned capacity) {
    return static_cast<unsigned>(std::min<uint64_t>(static_cast<uint64_t>(count) * factor, capacity));
}

} // namespace

CResample::CResample() { setFactor(2); }

void CResample::reserve(size_t highRateSamples) { scratch_.resize(std::max(scratch_.size(), highRateSamples)); }

void CResample::setFactor(int factor) {
    // A factor of 0 would keep the loops that step by it from ever advancing.
    factor = std::max(factor, 1);
    if (factor == factor_)
        return;
    factor_ = factor;
    decimationFilter_.replaceTaps(antiAliasTaps(factor));
    interpolationFilter_.replaceTaps(antiAliasTaps(factor));
    reset();
}

int CResample::reset() {
    decimationFilter_.reset();
    interpolationFilter_.reset();
    interpolationPhase_ = stepPhase_ = decimationPhase_ = 0;
    return kOk;
}

int CResample::interpolate(const float* in, float* out, unsigned count, unsigned capacity, unsigned* outCount) {
    const unsigned length = stuffedLength(count, factor_, capacity);
    if (!provideScratch(length))
        return kNoScratch;
    std::fill_n(scratch_.begin(), length, 0.0f);
    // Only one sample in `factor_` carries signal, which cuts the level by that factor; the gain
    // makes up for it.
    const auto gain = static_cast<float>(factor_);
    unsigned position = interpolationPhase_;
    for (; position < length; position += factor_)
        scratch_[position] = *in++ * gain;
    // With factor 3 and length 4, inputs land on 0 and 3 and the next belongs at 6, so the phase
    // becomes 2.
    interpolationPhase_ = position - length;
    return interpolationFilter_.process(scratch_.data(), out, length, outCount);
}

int CResample::decimate(const float* in, float* out, unsigned count, unsigned* outCount) {
    if (!provideScratch(count))
        return kNoScratch;
    decimationFilter_.process(in, scratch_.data(), count, outCount);
    unsigned kept = 0;
    unsigned position = decimationPhase_;
    for (; position < count; position += factor_)
        out[kept++] = scratch_[position];
    decimationPhase_ = position - count;
    *outCount = kept;
    return kOk;
}

int CResample::interpolateStepwise(const float* in, float* out, unsigned count, unsigned capacity, unsigned* outCount) {
    const unsigned length = stuffedLength(count, factor_, capacity);
    if (!provideScratch(length))
        return kNoScratch;
    for (float& sample : std::span(scratch_).first(length)) {
        sample = interpolationPhase_ == 0 ? *in++ * static_cast<float>(factor_) : 0;
        // Counts down to the next input, for factor 3 as 0, 2, 1, 0, and so leaves the same phase
        // as `interpolate`.
        interpolationPhase_ = (interpolationPhase_ + factor_ - 1) % factor_;
    }
    return interpolationFilter_.process(scratch_.data(), out, length, outCount);
}

int CResample::decimateStepwise(const float* in, float* out, unsigned count, unsigned* outCount) {
    if (!provideScratch(count))
        return kNoScratch;
    decimationFilter_.process(in, scratch_.data(), count, outCount);
    *outCount = 0;
    for (const float sample : std::span(scratch_).first(count)) {
        if (stepPhase_ == 0)
            out[(*outCount)++] = sample;
        // Counts up from the last sample kept, while `decimationPhase_` holds the distance to the
        // next: after 9 samples at factor 4 they would be 1 and 3.
        stepPhase_ = (stepPhase_ + 1) % factor_;
    }
    return kOk;
}

bool CResample::provideScratch(size_t samples) {
    try {
        reserve(samples);
        return true;
    } catch (const std::bad_alloc&) {
        // Callers ask for scratch before they touch a filter or a phase, so a refused block leaves
        // both streams as they were.
        return false;
    }
}

} // namespace tessaron
