// The window method of FIR design: an ideal response, tapered by a Blackman window, over a floor.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace tessaron {

/// The ideal low-pass, `distance` taps from its centre. The cutoff is in cycles per sample.
inline double idealLowPass(double cutoff, int32_t distance) {
    using std::numbers::pi;
    return distance == 0 ? 2 * cutoff : std::sin(2 * pi * cutoff * distance) / (pi * distance);
}

/// Fills the taps within `halfLength` of `centre` from `ideal(distance)` and clears the others. A unit impulse is
/// blended in so that the stop band lies `floorDb` below the pass band.
template <class Ideal>
void designWindowed(std::span<float> taps, int32_t centre, int32_t halfLength, double floorDb, Ideal ideal) {
    const double floor = std::pow(10.0, -floorDb / 20);
    const auto window = [&](int32_t distance) {
        const double cosine = std::cos(2 * std::numbers::pi * (distance + halfLength) / (2 * halfLength + 1));
        return 0.42 - 0.5 * cosine + 0.08 * (2 * cosine * cosine - 1);
    };
    for (int32_t n = 0; n < std::ssize(taps); ++n) {
        const int32_t distance = n - centre;
        const bool tapered = distance != 0 && std::abs(distance) <= halfLength;
        taps[n] = tapered ? static_cast<float>((1 - floor) * ideal(distance) * window(distance)) : 0;
    }
    taps[centre] = static_cast<float>((1 - floor) * ideal(0) + floor);
}

} // namespace tessaron
