/*
 * Builds level 6 from the same templates as level 5, but with a vector that fuses multiplication
 * and addition. Level6 declares no plan of its own, so Level6::kPlan is Level5::kPlan, and the
 * sizes, paths and table layouts agree between the two. What differs is the vector, the block of
 * small kernels, the cores and the scaling. The core pointers defined here are the ones that
 * Level6 refers to.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/core.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

// A fused multiply-add rounds once where a separate product and sum round twice, so results can
// differ from level 5 in the last bits.
Core* const fft::dspFftCoreForward_L6 = core<Level6, forward>;
Core* const fft::dspFftCoreInverse_L6 = core<Level6, inverse>;
// Level6::coreInPlace names this pointer and its inverse twin, hiding the member inherited from
// Level5. Without that member, Level6 code would still compile and would run the level 5 cores.
InPlaceCore* const fft::dspFftCoreForwardInPlace_L6 = inPlaceCore<Level6, forward>;
InPlaceCore* const fft::dspFftCoreInverseInPlace_L6 = inPlaceCore<Level6, inverse>;

// The pieces that the transforms above are made of.
constexpr auto& dspFftRecombineForward_L6 = recombine<Level6, forward>;
constexpr auto& dspFftRecombineInverse_L6 = recombine<Level6, inverse>; // with the arithmetic of level 5
constexpr auto& dspFftBlockedForward_L6 = blockedTransform<Level6, forward>;
constexpr auto& dspFftBlockedInverse_L6 = blockedTransform<Level6, inverse>;
// Level6::Vector hides the one inherited from Level5, so this is another specialization than that
// of level 5. Level6::Unfused is inherited and still names the level 5 vector.
constexpr auto& dspFftBlockedPassForward_L6 = outerPass<Level6::Vector, forward>;
constexpr auto& dspFftBlockedPassInverse_L6 = outerPass<Level6::Vector, inverse>;
constexpr auto& dspFftTileGather_L6 = gatherTile<Level6::Vector>;
constexpr auto& dspFftTileScatter_L6 = scatterTile<Level6::Vector>;
constexpr auto& dspFftCoreLeaf16_L6 = twoBlockLeafPass<Level6::Vector, forward>;
constexpr auto& dspFftCoreInverseLeaf16_L6 = twoBlockLeafPass<Level6::Vector, inverse>;
constexpr auto& dspFftCoreLeaf32_L6 = leafPass<Level6::Vector, forward>;
constexpr auto& dspFftCoreInverseLeaf32_L6 = leafPass<Level6::Vector, inverse>;
constexpr auto& dspFftCoreRadix4Pass_L6 = radix4Pass<Level6::Vector, forward>;
constexpr auto& dspFftCoreInverseRadix4Pass_L6 = radix4Pass<Level6::Vector, inverse>;

// The plan is inherited, so a change to Level5::kPlan changes these sizes as well.
DspStatus dspFftGetSizeReal_L6(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSizes(Level6::kPlan, Kind::real, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitReal_L6(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Level6::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftGetSizeComplex_L6(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSizes(Level6::kPlan, Kind::complex, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitComplex_L6(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Level6::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftCreateReal_L6(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return create(Level6::kPlan, spec, order, flag, hint);
}

DspStatus dspFftForwardReal_L6(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level6>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftInverseReal_L6(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level6>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftForwardRealPacked_L6(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level6>(Spectrum::packed, src, dst, spec, work);
}

// Level and direction are template arguments, while Spectrum is an ordinary one, so the half and
// packed forms share one instantiation of inverseReal.
DspStatus dspFftInverseRealPacked_L6(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level6>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftForwardComplex_L6(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level6, forward>(src, dst, spec, work);
}

DspStatus dspFftInverseComplex_L6(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level6, inverse>(src, dst, spec, work);
}

} // namespace dsp
