// How the levels differ in FIR filtering: the shapes of their records, and whose bodies they call.
#pragma once

#include "kernels/fft/bodies.h"
#include "kernels/fir/taps.h"
#include "kernels/memory/bodies.h"
#include "kernels/vector/bodies.h"

namespace dsp::fir {
namespace {

// A level is a set of compile-time choices that the templates read as Level::name. Derived levels
// hide these names rather than override them, so a template must be given the final level, not a
// base.
struct Level0 : Sse {
    using TapRows = SingleRow;
    // Equals sizeof(FirState), so the tap rows start right behind the header. It must never be
    // smaller, or the rows would overwrite the header.
    static constexpr int32_t kHeaderBytes = 112;
    // Also the block length for filtering in place: a call of 5000 samples runs as 4096 and then
    // 904.
    static constexpr int32_t kScratchFloats = 4096;
    // Must hold tapsLen past samples plus directThreshold staged ones. For 5 taps that is 5 + 9 =
    // 14, and this gives 20.
    static int64_t delayLineFloats(int64_t tapsLen) { return roundUp(3 * tapsLen + 4, 4); }
    /// What the reported size holds beyond the blocks and the slack for aligning them.
    static int64_t spareFloats(int64_t) { return 0; }

    static constexpr auto& zero = dspZero_L0;
    static constexpr auto& copy = dspCopy_L0;
    static constexpr auto& move = dspMove_L0;
    static constexpr auto& mulPacked = dspMulPackedInPlace_L0;
    static constexpr auto& fftGetSize = dspFftGetSizeReal_L0;
    static constexpr auto& fftInit = dspFftInitReal_L0;
    static constexpr auto& fftForward = dspFftForwardRealPacked_L0;
    static constexpr auto& fftInverse = dspFftInverseRealPacked_L0;
    static constexpr auto& fftFree = dspFftFreeReal_L0;
};

struct Level2 : Level0 {
    using TapRows = ShiftedRows;
    // Belongs to no block: layOut adds it after the last one. For 5 taps it is 8 floats, or 32
    // bytes.
    static int64_t spareFloats(int64_t tapsLen) { return SingleRow::floats(tapsLen); }

    static constexpr auto& zero = dspZero_L2;
    static constexpr auto& copy = dspCopy_L2;
    static constexpr auto& move = dspMove_L2;
    static constexpr auto& mulPacked = dspMulPackedInPlace_L2;
    // Sizing, init and both transforms come from one set of bodies, since the transforms read the
    // record that init builds in the space that sizing reports.
    static constexpr auto& fftGetSize = dspFftGetSizeReal_L3;
    static constexpr auto& fftInit = dspFftInitReal_L3;
    static constexpr auto& fftForward = dspFftForwardRealPacked_L3;
    static constexpr auto& fftInverse = dspFftInverseRealPacked_L3;
    static constexpr auto& fftFree = dspFftFreeReal_L2;
};

// Inherits every shape from Level2, so only the FFT sizes can make its states differ in length.
struct Level4 : Level2 {
    static constexpr auto& zero = dspZero_L4;
    static constexpr auto& copy = dspCopy_L4;
    static constexpr auto& move = dspMove_L4;
    static constexpr auto& mulPacked = dspMulPackedInPlace_L4;
    static constexpr auto& fftGetSize = dspFftGetSizeReal_L4;
    static constexpr auto& fftInit = dspFftInitReal_L4;
    static constexpr auto& fftForward = dspFftForwardRealPacked_L4;
    static constexpr auto& fftInverse = dspFftInverseRealPacked_L4;
    static constexpr auto& fftFree = dspFftFreeReal_L0;
};

// Starts from Avx and not from an earlier level, so it has to define each shape and function
// itself.
struct Level5 : Avx {
    using TapRows = DiagonalRows;
    // Leaves 16 bytes behind the 112-byte header, which puts the rows at a multiple of 32 from the
    // start. The start itself is aligned to 16 only.
    static constexpr int32_t kHeaderBytes = 128;
    static constexpr int32_t kScratchFloats = 4224;
    static int64_t delayLineFloats(int64_t tapsLen) { return 8 * tapsLen + 8; }
    static int64_t spareFloats(int64_t tapsLen) { return SingleRow::floats(tapsLen) + 4; }

    static constexpr auto& zero = dspZero_L5;
    static constexpr auto& copy = dspCopy_L5;
    static constexpr auto& move = dspMove_L5;
    static constexpr auto& mulPacked = dspMulPackedInPlace_L5;
    static constexpr auto& fftGetSize = dspFftGetSizeReal_L5;
    static constexpr auto& fftInit = dspFftInitReal_L5;
    static constexpr auto& fftForward = dspFftForwardRealPacked_L5;
    static constexpr auto& fftInverse = dspFftInverseRealPacked_L5;
    static constexpr auto& fftFree = dspFftFreeReal_L0;
};

// Hiding Vector is enough to change the kernels, and also feeds the lane count into the layout and
// directThreshold.
struct Level6 : Level5 {
    using Vector = AvxFma::Vector;

    static constexpr auto& zero = dspZero_L6;
    static constexpr auto& copy = dspCopy_L6;
    static constexpr auto& move = dspMove_L6;
    static constexpr auto& mulPacked = dspMulPackedInPlace_L6;
    static constexpr auto& fftGetSize = dspFftGetSizeReal_L6;
    static constexpr auto& fftInit = dspFftInitReal_L6;
    static constexpr auto& fftForward = dspFftForwardRealPacked_L6;
    static constexpr auto& fftInverse = dspFftInverseRealPacked_L6;
    static constexpr auto& fftFree = dspFftFreeReal_L0;
};

} // namespace
} // namespace dsp::fir
