// Raises and lowers the rate of a stream by a whole factor: 2, 3, 4 or 6.
//
// The two directions are separate streams. Each delays by 127.5 samples of the higher rate and carries its phase from
// block to block. One thread at a time.
#pragma once

#include "framework/fir_filter.h"

#include <vector>

namespace tessaron {

class CResample {
public:
    enum Status { kOk = 0, kNoScratch = 1 };

    /// Ready at factor 2.
    CResample();

    /// From now on, blocks of up to this many samples at the higher rate allocate nothing.
    void reserve(size_t highRateSamples);

    /// A new factor resets both streams; the current one changes nothing. Allocates nothing.
    void setFactor(int factor);
    int getFactor() const { return factor_; }

    int reset();

    /// Writes `count` times the factor samples, or `capacity` if that is less; inputs that do not fit are dropped.
    int interpolate(const float* in, float* out, unsigned count, unsigned capacity, unsigned* outCount);
    int decimate(const float* in, float* out, unsigned count, unsigned* outCount);

    // The same work with a counter stepped for every sample. `decimateStepwise` has a phase of its own.
    int interpolateStepwise(const float* in, float* out, unsigned count, unsigned capacity, unsigned* outCount);
    int decimateStepwise(const float* in, float* out, unsigned count, unsigned* outCount);

private:
    bool provideScratch(size_t samples);

    CFirFilter decimationFilter_;
    CFirFilter interpolationFilter_;
    std::vector<float> scratch_;
    unsigned interpolationPhase_ = 0; ///< where in the next output block the next input belongs
    unsigned stepPhase_ = 0;
    unsigned decimationPhase_ = 0; ///< the first sample to keep of the next block
    int factor_ = 0;
};

} // namespace tessaron
