// How an entry point reaches its body: a constant table of seven functions, indexed by the processor level.
#pragma once

#include "kernels/dsp.h"

#include <array>

namespace dsp {

inline constexpr int32_t kLevelCount = 7;

template <class Body>
using DspDispatchTable = std::array<Body*, kLevelCount>;

/// The usual table: level 1 runs the body of level 0, level 3 that of level 2.
template <class Body>
constexpr DspDispatchTable<Body> dispatchTable(Body* level0, Body* level2, Body* level4, Body* level5, Body* level6) {
    return {level0, level0, level2, level2, level4, level5, level6};
}

template <class Body>
Body* selectedBody(const DspDispatchTable<Body>& table) {
    return table[dspCpuLevel];
}

} // namespace dsp
