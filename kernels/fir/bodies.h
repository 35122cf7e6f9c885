// The levels' bodies of the FIR operations.
#pragma once

#include "kernels/dsp.h"

namespace dsp {

// decltype takes each type from the public function of the same base name, so a change to that
// signature reaches all five levels at once, and every level's definition has to follow it.
decltype(dspFirStateSize) dspFirStateSize_L0, dspFirStateSize_L2, dspFirStateSize_L4, dspFirStateSize_L5,
    dspFirStateSize_L6;
decltype(dspFirInit) dspFirInit_L0, dspFirInit_L2, dspFirInit_L4, dspFirInit_L5, dspFirInit_L6;
decltype(dspFirFilter) dspFirFilter_L0, dspFirFilter_L2, dspFirFilter_L4, dspFirFilter_L5, dspFirFilter_L6;
decltype(dspFirSetDelayLine) dspFirSetDelayLine_L0, dspFirSetDelayLine_L2, dspFirSetDelayLine_L4, dspFirSetDelayLine_L5,
    dspFirSetDelayLine_L6;
decltype(dspFirSetTaps) dspFirSetTaps_L0, dspFirSetTaps_L2, dspFirSetTaps_L4, dspFirSetTaps_L5, dspFirSetTaps_L6;

} // namespace dsp
