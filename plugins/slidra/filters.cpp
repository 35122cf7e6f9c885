/*
 * Designs taps for two kinds of equaliser filter, one from band gains and one from a level curve.
 * The result waits in designed_ until install copies it into the running filter, so a caller
 * follows each design or normalize with install.
 */
#include "plugins/slidra/filters.h"

#include <algorithm>
#include <cmath>

namespace tessaron::slidra {
namespace {

constexpr float kLargestRaiseDb = 100;

} // namespace

void DesignedFilter::install() {
    setTaps(designed_);
    reset();
}

void SlidraFilter::designTaps() {
    designed_.fill(0);
    for (size_t band = 0; band < bandGains.size(); ++band) {
        const float gain = std::pow(10.0f, static_cast<float>(bandGains[band]) / 20);
        for (size_t n = 0; n < std::size(SlidraBandKernels[band]); ++n)
            designed_[n] += gain * static_cast<float>(SlidraBandKernels[band][n]) / kKernelUnit;
    }
}

HiResGraphicFilter::HiResGraphicFilter() {
    designFromCurve({});
    install();
}

void HiResGraphicFilter::designFromCurve(const Curve& curveDb) {
    // Designed in a local array first, so that curveDb_ and designed_ change together or not at
    // all.
    Taps taps;
    designFirFromDb(taps, curveDb);
    if (std::ranges::all_of(taps, [](float tap) { return std::isfinite(tap); })) {
        curveDb_ = curveDb;
        designed_ = taps;
    }
}

void HiResGraphicFilter::setCurveFromPoints(int32_t halfRateHz, std::span<const CurvePoint> points) {
    const float stepHz = static_cast<float>(halfRateHz) / kDesignBins;
    Curve curveDb{};
    size_t bin = 0;
    float binHz = stepHz;
    for (size_t i = 1; i < points.size(); ++i) {
        const CurvePoint from = points[i - 1], to = points[i];
        // Two points at one frequency make a jump; a line between them would divide by zero.
        if (from.frequencyHz == to.frequencyHz)
            continue;
        const float slope = (to.gainDb - from.gainDb) / (to.frequencyHz - from.frequencyHz);
        const float offset = from.gainDb - from.frequencyHz * slope;
        // bin and binHz carry on from line to line. At a half rate of 24000 Hz the 512 bins lie
        // 46.875 Hz apart.
        for (; binHz < to.frequencyHz && bin < curveDb.size(); binHz += stepHz)
            curveDb[bin++] = offset + slope * binHz;
    }
    designFromCurve(curveDb);
}

void HiResGraphicFilter::normalize() {
    Curve shiftedDb = curveDb_;
    // A peak at -120 dB rises only to -20 dB; one at 5 dB is lowered by 5.
    const float raiseDb = std::min(-std::ranges::max(curveDb_), kLargestRaiseDb);
    dspAddConstInPlace(raiseDb, shiftedDb.data(), kDesignBins);
    designFromCurve(shiftedDb);
}

} // namespace tessaron::slidra
