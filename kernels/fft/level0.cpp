/*
 * Binds the shared templates to the baseline level and gives the results fixed names. The first
 * group publishes pointers to the complex cores and the tile copies. The functions after it are
 * thin wrappers: size queries, initialisation and creation pass the level's plan to common code,
 * while the transforms choose level, direction and spectrum through arguments. The plan used to
 * set up a spec and the level used to run it belong together, since the plan decides on which
 * stages a transform has.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/core.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

// The qualified name defines a variable already declared in the fft namespace. Taking the address
// also instantiates the template for this level.
Core* const fft::dspFftCoreForward_L0 = core<Level0, forward>;
Core* const fft::dspFftCoreInverse_L0 = core<Level0, inverse>;
// Unlike the core above, this one expects its data in bit-reversed order and takes no permutation
// table.
InPlaceCore* const fft::dspFftCoreForwardInPlace_L0 = inPlaceCore<Level0, forward>;
InPlaceCore* const fft::dspFftCoreInverseInPlace_L0 = inPlaceCore<Level0, inverse>;
// Real and imaginary parts lie in separate arrays. The stages in between still work on interleaved
// values in the work buffer.
SplitCore* const fft::dspFftCoreForwardSplit_L0 = splitCore<Level0, forward>;
SplitCore* const fft::dspFftCoreInverseSplit_L0 = splitCore<Level0, inverse>;
SplitInPlaceCore* const fft::dspFftCoreForwardSplitInPlace_L0 = splitInPlaceCore<Level0, forward>;
SplitInPlaceCore* const fft::dspFftCoreInverseSplitInPlace_L0 = splitInPlaceCore<Level0, inverse>;
// The tile copies depend on the vector type alone, so they take Sse::Vector and not the level.
SplitGather* const fft::dspFftTileCopyA_L0 = gatherSplitTile<Sse::Vector>;
SplitScatter* const fft::dspFftTileCopyB_L0 = scatterSplitTile<Sse::Vector>;

// The hint has no name because it does not affect the sizes. It stays in the signature so that the
// function fits its dispatch table.
DspStatus dspFftGetSizeReal_L0(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSizes(Level0::kPlan, Kind::real, order, flag, specSize, initSize, workSize);
}

// The same plan must be used here as in the size query, or the blocks could have the wrong size.
DspStatus dspFftInitReal_L0(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Level0::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftGetSizeComplex_L0(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSizes(Level0::kPlan, Kind::complex, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitComplex_L0(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Level0::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

// Needs no blocks from the caller, so no size query has to come first.
DspStatus dspFftCreateReal_L0(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return create(Level0::kPlan, spec, order, flag, hint);
}

// Needs only the spec and no plan, so nothing in it depends on the level.
DspStatus dspFftFreeReal_L0(FftRealSpec* spec) { return release(spec); }

// The half spectrum and the packed one below share a template and differ only in this run-time
// argument.
DspStatus dspFftForwardReal_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level0>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftInverseReal_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level0>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftForwardRealPacked_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level0>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftInverseRealPacked_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level0>(Spectrum::packed, src, dst, spec, work);
}

// The direction is a template argument here, whereas the real transforms have one function for
// each direction.
DspStatus dspFftForwardComplex_L0(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level0, forward>(src, dst, spec, work);
}

DspStatus dspFftInverseComplex_L0(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level0, inverse>(src, dst, spec, work);
}

} // namespace dsp
