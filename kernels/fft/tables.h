// The builders of a record's tables. Each returns the address at which the next table may start.
#pragma once

#include "kernels/fft/record.h"

namespace dsp::fft {

uint8_t* dspFftBuildSineTable_L0(int32_t order, uint8_t* dst);
uint8_t* dspFftBuildBitReverseTable_L0(int32_t order, uint8_t* dst);
uint8_t* dspFftBuildBitReverseTable2Level_L0(int32_t order, uint8_t* dst);
uint8_t* dspFftBuildTwiddleTable_L0(int32_t order, SineTable sine, uint8_t* dst);
/// The core twiddles of the innermost sub-transform, then the outer twiddles of each split, deepest first.
uint8_t* dspFftBuildBlockedTwiddles_L0(Record& record, int32_t order, SineTable sine, int32_t depth, uint8_t* dst);
uint8_t* dspFftBuildRecombineTableForward_L0(int32_t order, SineTable sine, uint8_t* dst);
uint8_t* dspFftBuildRecombineTableInverse_L0(int32_t order, SineTable sine, uint8_t* dst);

} // namespace dsp::fft
