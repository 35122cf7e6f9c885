/*
 * Computes the equaliser's response from its sections and thins or stretches it to the points of a
 * display. Since the sections run in series, their powers multiply, and the product is turned into
 * decibels once per frequency.
 */
#include "plugins/tunevo/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron::tunevo {
namespace {

constexpr size_t kUnzoomedBins = 512;

float powerToDb(double power) {
    constexpr double kFloor = 1e-20;
    // The floor keeps a power of 0 from becoming minus infinity; it ends at -200 dB.
    return static_cast<float>(10 * std::log10(std::max(power, kFloor)));
}

} // namespace

Curves computeCurves(const Sections& sections) {
    constexpr size_t kSteps = Curve().size() - 1;
    Curves curves;
    for (size_t k = 0; k <= kSteps; ++k) {
        // The delay of one sample as a unit phasor. It turns from 1 at k = 0, which is 0 Hz, to -1
        // at k = 1024, half the rate.
        const std::complex<double> delay = std::polar(1.0, -std::numbers::pi * static_cast<double>(k) / kSteps);
        double activePower = 1, totalPower = 1;
        for (const Section& section : sections) {
            const double power = std::norm(computeResponse(section, delay));
            // A factor of 1 leaves the product as it is, so an inactive band counts in the total
            // alone.
            activePower *= section.active ? power : 1;
            totalPower *= power;
        }
        curves.activeDb[k] = powerToDb(activePower);
        curves.totalDb[k] = powerToDb(totalPower);
    }
    return curves;
}

std::vector<float> sampleCurve(const Curve& curve, int32_t zoomLevel) {
    std::vector<float> points(kUnzoomedBins << zoomLevel);
    for (size_t j = 0; j < points.size(); ++j)
        points[j] = curve[j * curve.size() / points.size()];
    return points;
}

} // namespace tessaron::tunevo
