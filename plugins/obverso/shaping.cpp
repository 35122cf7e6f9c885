/*
 * Computes an output shape's tilt as a level in dB for each bin: 0 dB at the corner bin, falling
 * by a fixed amount per octave away from it.
 */
#include "plugins/obverso/shaping.h"

namespace tessaron::obverso {

Curve outputShapeDb(OutputShape shape, int32_t rateHz) {
    Curve levelsDb{};
    if (shape == OutputShape::flat)
        return levelsDb;
    const bool pink = shape == OutputShape::pink;
    // Division rounds down: at 44100 Hz the corners are bins 2 and 11.
    const int32_t cornerBin = (pink ? 100 : 500) * 2 * kBins / rateHz;
    const float dbPerOctave = pink ? -3 : -6;
    // DC lies infinitely many octaves away, which silences it.
    for (int32_t k = pink ? cornerBin : 0; k < kBins; ++k)
        levelsDb[k] = dbPerOctave * std::abs(std::log2(static_cast<float>(k) / static_cast<float>(cornerBin)));
    return levelsDb;
}

} // namespace tessaron::obverso
