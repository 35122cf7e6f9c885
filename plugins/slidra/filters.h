// The band equaliser's two filters, each for one channel.
//
// Designing touches nothing that processing reads, so it may run beside it; `install` puts the result into force and
// may not. Only construction allocates.
#pragma once

#include "framework/fir_design.h"
#include "framework/fir_filter.h"
#include "plugins/slidra/band_kernels.h"

namespace tessaron::slidra {

class DesignedFilter : public CFirFilter {
public:
    /// Also silences the history.
    void install();

protected:
    using Taps = std::array<float, kDesignedTaps>;
    Taps designed_{};
};

/// The sum of the band kernels, each weighted by its band's gain. It delays by 122 samples.
class SlidraFilter : public DesignedFilter {
public:
    void designTaps();

    /// In dB.
    std::array<int32_t, std::size(SlidraBandKernels)> bandGains{-34, -4, 0, 0, 0, 0, 0, 0, 0,  0,
                                                                0,   0,  0, 0, 0, 0, 0, 0, -6, -21};
};

struct CurvePoint {
    float frequencyHz;
    float gainDb;
};

/// Follows a curve of 512 levels, and delays by `kDesignCentre` samples. A curve that would give taps that are not
/// finite changes nothing.
class HiResGraphicFilter : public DesignedFilter {
public:
    /// Level j stands for (j + 1) * rate / 1024.
    using Curve = std::array<float, kDesignBins>;

    /// Starts with a flat curve installed.
    HiResGraphicFilter();

    void designFromCurve(const Curve& curveDb);
    /// Straight lines between points in rising order; the first line also serves below the first point.
    void setCurveFromPoints(int32_t halfRateHz, std::span<const CurvePoint> points);
    /// Shifts the curve so that its peak is at 0 dB, but raises it by no more than 100 dB.
    void normalize();

    const Curve& curveDb() const { return curveDb_; }

private:
    Curve curveDb_{};
};

} // namespace tessaron::slidra
