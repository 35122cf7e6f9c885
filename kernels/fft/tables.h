// The builders of a record's tables, for all levels. Each writes at `start` and returns where the next table may begin.
// `order` is that of the complex transform.
#pragma once

#include "kernels/fft/plan.h"
#include "kernels/fft/record.h"
#include "kernels/fft/sine.h"

namespace dsp::fft {

SineTable dspFftBuildSineTable(int32_t order, uint8_t* start);

/// Twice the reversal of every index of order - 2 bits, then a 0.
uint8_t* dspFftBuildBitReverseTable(int32_t order, uint8_t* start);

/// For the indices of order - 2 bits, all times four: each pair of mutual reversals, a 0, those that are their own
/// reversal from the largest down, a 0.
uint8_t* dspFftBuildSwapPairList(int32_t order, uint8_t* start);

/// For every tile the column of the tile that it trades places with, then the swap-pair list of one tile.
uint8_t* dspFftBuildBitReverseTable2Level(int32_t order, int32_t tileBits, uint8_t* start);

/// The core's stages, smallest first. A radix-4 stage has w, w^2 and w^3 for one group of positions after the other.
uint8_t* dspFftBuildTwiddleTable(const Plan& plan, int32_t order, SineTable sine, uint8_t* start);

/// The twiddles that join the rows of one depth of the blocked path, in the order of their use.
uint8_t* dspFftBuildOuterTwiddles(const Plan& plan, int32_t order, SineTable sine, uint8_t* start);

/// One factor for each of the bins 2, 1, 4, 3 and so on to the middle, or the fine and coarse twiddles to make them of.
uint8_t* dspFftBuildRecombineTable(const Plan& plan, Direction direction, int32_t order, SineTable sine,
                                   uint8_t* start);

} // namespace dsp::fft
