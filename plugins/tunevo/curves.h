// The equaliser's magnitude response, for an editor to draw.
#pragma once

#include "plugins/tunevo/section.h"

#include <cstdint>
#include <vector>

namespace tessaron::tunevo {

/// In even steps from 0 Hz to half the rate, both included.
using Curve = std::array<float, 1025>;

struct Curves {
    Curve activeDb;
    Curve totalDb; ///< as if every band were on
};

Curves computeCurves(const Sections& sections);

/// The curve with one point for each bin that an analyzer has at a zoom level.
std::vector<float> sampleCurve(const Curve& curve, int32_t zoomLevel);

} // namespace tessaron::tunevo
