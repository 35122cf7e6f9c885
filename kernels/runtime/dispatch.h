// How an entry point reaches its body: a constant table of seven functions, indexed by the processor level.
#pragma once

#include "kernels/dsp.h"

#include <array>

namespace dsp {

inline constexpr int32_t kLevelCount = 7;

template <class Body>
using DspDispatchTable = std::array<Body*, kLevelCount>;

template <class Body>
Body* selectedBody(const DspDispatchTable<Body>& table) {
    return table[dspCpuLevel];
}

} // namespace dsp
