// What a level decides about sizes: which path an order takes and how its tables are laid out. The set-up and the
// transforms both follow it. levels.h has the values.
#pragma once

#include "kernels/runtime/support.h"

namespace dsp::fft {

/// How the blocked path cuts a transform: into 2^split rows, which it then joins 2^work values at a time.
struct Cut {
    int32_t split, work;
};

enum class RecombineLayout {
    grouped,     ///< four real parts, then four imaginary parts
    interleaved, ///< complex values
};

/// Orders are those of complex transforms; a real transform runs the complex one of its order less one.
struct Plan {
    int32_t lanes;              ///< values in a group of the grouped layout
    int32_t lastKernelOrder;    ///< a small kernel
    int32_t lastPermutingOrder; ///< the core that reorders its input as it reads
    int32_t lastCoreOrder;      ///< a bit reversal, then the in-place core; above it the blocked path
    bool radix2Last;            ///< an odd order ends with a radix-2 stage instead of beginning with a radix-8 one
    int32_t firstTiledOrder;    ///< the blocked path reorders in tiles, by a two-level table
    int32_t tileBits;           ///< a tile has 2^tileBits rows and columns
    RecombineLayout recombineLayout;
    int32_t firstTwoLevelRecombineOrder;
    Cut cuts[8]; ///< for the orders 16 to 22, then for all above
};

static constexpr Cut cutOf(const Plan& plan, int32_t order) { return plan.cuts[smaller(order, 23) - 16]; }

static constexpr int32_t dspFftSplitTable(const Plan& plan, int32_t order) { return cutOf(plan, order).split; }
static constexpr int32_t dspFftBlockWorkTable(const Plan& plan, int32_t order) { return cutOf(plan, order).work; }

} // namespace dsp::fft
