/*
 * Builds each filter type from two ideal responses, a band and a single tone, which are either
 * passed or stopped. band and tone return a function of the distance from the centre tap, and
 * passing hands it to designWindowed. stopping first subtracts it from a unit impulse, so a high
 * pass is whatever the low pass leaves over. Nothing is kept between calls.
 */
#include "plugins/tollgen/designs.h"

#include "framework/windowed_design.h"

namespace tessaron::tollgen {
namespace {

constexpr int32_t kCentre = 511;

/// Two over the Blackman window's mean of 0.42: it gives a windowed cosine unit gain at its frequency.
constexpr double kToneGain = 4.7619f;

auto band(float lowHz, float highHz, const Shape& shape) {
    const double rate = shape.rateHz;
    return [low = lowHz / rate, high = highHz / rate](int32_t distance) {
        // What one low pass lets through beyond the other is the band between them. The edges are
        // fractions of the rate: 1000 Hz at 48000 is 0.0208.
        return idealLowPass(high, distance) - idealLowPass(low, distance);
    };
}

auto tone(float frequencyHz, const Shape& shape) {
    const double step = 2 * std::numbers::pi * frequencyHz / shape.rateHz;
    // The window's sum is about 0.42 * 2 * halfLength, and a cosine collects half of it at its own
    // frequency. The division needs a halfLength above 0, which kWidthHalfLength grants with its
    // minimum of 3.
    return [step, gain = kToneGain / (2 * shape.halfLength)](int32_t distance) {
        return gain * std::cos(step * distance);
    };
}

template <class Ideal>
Taps passing(Ideal ideal, const Shape& shape) {
    Taps taps;
    designWindowed(taps, kCentre, shape.halfLength, shape.attenuationDb, ideal);
    return taps;
}

template <class Ideal>
Taps stopping(Ideal ideal, const Shape& shape) {
    // The impulse sits on the same centre tap as the filter, so both have the same delay and the
    // passed part cancels in phase.
    return passing([&](int32_t distance) { return (distance == 0 ? 1 : 0) - ideal(distance); }, shape);
}

} // namespace

Taps designLowPass(float cutoffHz, const Shape& shape) { return passing(band(0, cutoffHz, shape), shape); }
Taps designHighPass(float cutoffHz, const Shape& shape) { return stopping(band(0, cutoffHz, shape), shape); }
Taps designBandPass(float lowHz, float highHz, const Shape& shape) {
    return passing(band(lowHz, highHz, shape), shape);
}
Taps designBandStop(float lowHz, float highHz, const Shape& shape) {
    return stopping(band(lowHz, highHz, shape), shape);
}
Taps designNotch(float frequencyHz, const Shape& shape) { return stopping(tone(frequencyHz, shape), shape); }
Taps designSlot(float frequencyHz, const Shape& shape) { return passing(tone(frequencyHz, shape), shape); }

} // namespace tessaron::tollgen
