// The crossover's six linear-phase filters: ideal responses under a Blackman window, centred on tap 511.
#pragma once

#include <array>
#include <cstdint>

namespace tessaron::tollgen {

using Taps = std::array<float, 1024>;

struct Shape {
    float rateHz;
    float attenuationDb; ///< how far the stop band lies below the pass band; 0 leaves a pure delay
    int32_t halfLength;  ///< taps on each side of the centre: more make an edge steeper and a notch narrower
};

Taps designLowPass(float cutoffHz, const Shape& shape);
Taps designHighPass(float cutoffHz, const Shape& shape);
Taps designBandPass(float lowHz, float highHz, const Shape& shape);
Taps designBandStop(float lowHz, float highHz, const Shape& shape);
Taps designNotch(float frequencyHz, const Shape& shape);
Taps designSlot(float frequencyHz, const Shape& shape);

} // namespace tessaron::tollgen
