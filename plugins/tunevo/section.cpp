/*
 * Designs a band's second-order section from its centre, width and boost, and evaluates the
 * response. Both widthLimit and computeSection take the centre through centreOf, so the limit that
 * callers see is the one the design applies. The boost stays out of the recursion and enters only
 * as boostFactor.
 */
#include "plugins/tunevo/section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron::tunevo {
namespace {

constexpr float kLowestCentreHz = 10;

// As fractions of the rate. At one half the poles would reach the unit circle.
constexpr float kHighestCentre = 0.499f;
constexpr float kWidestBand = 0.475f;

float centreOf(float frequencyHz, float rateHz) {
    return std::min(std::max(frequencyHz, kLowestCentreHz) / rateHz, kHighestCentre);
}

} // namespace

float widthLimit(float frequencyHz, float rateHz) { return kWidestBand / centreOf(frequencyHz, rateHz); }

Section computeSection(const Band& band, float rateHz) {
    // At 12000 Hz, a rate of 48000 Hz and a width of 1, the half angle is pi / 4 and damping and
    // tuning are 1, which gives b0 = 1/3, a1 = 0 and a2 = -1/3.
    const double halfAngle = std::numbers::pi * centreOf(band.frequencyHz, rateHz);
    // The cut width keeps this angle at or below 0.475 pi, short of the tangent's pole at pi / 2.
    const double damping = std::tan(halfAngle * std::min(band.width, widthLimit(band.frequencyHz, rateHz)));
    const double tuning = std::pow(std::tan(halfAngle), 2);
    const double a0 = tuning + damping + 1;
    return {.b0 = damping / a0,
            .a1 = -2 * (tuning - 1) / a0,
            .a2 = -(tuning + 1 - damping) / a0,
            .boostFactor = std::pow(10.0, band.boostDb / 20.0) - 1,
            .active = band.active};
}

std::complex<double> computeResponse(const Section& section, std::complex<double> delay) {
    const std::complex<double> twoDelays = delay * delay;
    const std::complex<double> bandPass =
        section.b0 * (1.0 - twoDelays) / (1.0 - section.a1 * delay - section.a2 * twoDelays);
    return 1.0 + section.boostFactor * bandPass;
}

} // namespace tessaron::tunevo
