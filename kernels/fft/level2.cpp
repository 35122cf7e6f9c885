/*
 * Instantiates the shared transform templates for level 2 and publishes them under fixed names. It
 * begins with pointers to the complex cores and to last passes that can be called on their own,
 * followed by names for the building blocks. The exported functions then hand the level's plan to
 * the common setup code, or the level itself to the transform templates. Setup and transform
 * should come from the same level, because the plan determines the stages and with them the tables
 * that a spec must hold.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/core.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

// Natural-order input and interleaved output. The destination serves as working array if it is
// aligned for this level's vector and differs from the source.
Core* const fft::dspFftCoreForward_L2 = core<Level2, forward>;
Core* const fft::dspFftCoreInverse_L2 = core<Level2, inverse>;
// Expects bit-reversed input and can return its result interleaved or grouped, as the layout
// argument says.
InPlaceCore* const fft::dspFftCoreForwardInPlace_L2 = inPlaceCore<Level2, forward>;
InPlaceCore* const fft::dspFftCoreInverseInPlace_L2 = inPlaceCore<Level2, inverse>;
// Always needs the work buffer, whatever the alignment of the four arrays.
SplitCore* const fft::dspFftCoreForwardSplit_L2 = splitCore<Level2, forward>;
SplitCore* const fft::dspFftCoreInverseSplit_L2 = splitCore<Level2, inverse>;
// Reads both arrays completely into the work buffer in the first stage, and the last stage then
// writes over them.
SplitInPlaceCore* const fft::dspFftCoreForwardSplitInPlace_L2 = splitInPlaceCore<Level2, forward>;
SplitInPlaceCore* const fft::dspFftCoreInverseSplitInPlace_L2 = splitInPlaceCore<Level2, inverse>;
// These passes take the vector type, not the level, so Sse::Vector is named directly. They run
// only the final radix-4 step: the four quarters must already be transformed.
LastPass* const fft::dspFftCoreForwardExtraPassA_L2 = lastPassToInterleaved<Sse::Vector, forward>;
LastPass* const fft::dspFftCoreInverseExtraPassA_L2 = lastPassToInterleaved<Sse::Vector, inverse>;
// The same step for a destination with separate real and imaginary arrays, hence the different
// pointer type.
SplitLastPass* const fft::dspFftCoreForwardExtraPassB_L2 = lastPassToSeparate<Sse::Vector, forward>;
SplitLastPass* const fft::dspFftCoreInverseExtraPassB_L2 = lastPassToSeparate<Sse::Vector, inverse>;

// The pieces that the transforms above are made of.
constexpr auto& dspFftRecombineForward_L2 = recombine<Level2, forward>;
// These are references to template instances, so they add names but no further code.
constexpr auto& dspFftRecombineInverse_L2 = recombine<Level2, inverse>;
constexpr auto& dspFftBlockedForward_L2 = blockedTransform<Level2, forward>;
constexpr auto& dspFftBlockedInverse_L2 = blockedTransform<Level2, inverse>;
// The outer pass and the tile copies below need nothing from the level but its vector type.
constexpr auto& dspFftBlockedPassForward_L2 = outerPass<Level2::Vector, forward>;
constexpr auto& dspFftBlockedPassInverse_L2 = outerPass<Level2::Vector, inverse>;
constexpr auto& dspFftTileGather_L2 = gatherTile<Level2::Vector>;
constexpr auto& dspFftTileScatter_L2 = scatterTile<Level2::Vector>;

// The hint is accepted to keep the signature common to all levels, but it is not passed on. The
// kind is given explicitly, as no typed spec is among the arguments to tell it.
DspStatus dspFftGetSizeReal_L2(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSizes(Level2::kPlan, Kind::real, order, flag, specSize, initSize, workSize);
}

// No kind is passed here, unlike in the size query: the type of the spec pointer tells the two
// initialisers apart.
DspStatus dspFftInitReal_L2(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Level2::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

// Differs from the real query only in the kind.
DspStatus dspFftGetSizeComplex_L2(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSizes(Level2::kPlan, Kind::complex, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitComplex_L2(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Level2::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

// Takes the same plan as dspFftInitReal_L2, so both ways to a spec follow the same choice of
// stages.
DspStatus dspFftCreateReal_L2(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return create(Level2::kPlan, spec, order, flag, hint);
}

// Passes Spectrum::half, while the packed variant below makes the same call with Spectrum::packed.
// The spec type is the same for both, so the layout is chosen at each call and not at setup.
DspStatus dspFftForwardReal_L2(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level2>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftInverseReal_L2(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level2>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftForwardRealPacked_L2(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level2>(Spectrum::packed, src, dst, spec, work);
}

// The packed argument must match the layout in which the spectrum was written, since the data
// itself does not show it.
DspStatus dspFftInverseRealPacked_L2(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level2>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftForwardComplex_L2(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level2, forward>(src, dst, spec, work);
}

// Shares its template with the forward transform; only the direction argument differs.
DspStatus dspFftInverseComplex_L2(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level2, inverse>(src, dst, spec, work);
}

} // namespace dsp
