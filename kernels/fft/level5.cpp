/*
 * Builds the eight-lane FFT of level 5 from the shared templates. Besides the setup and transform
 * functions it defines the core pointers that Level5 in levels.h refers to, so the transforms
 * instantiated with Level5 can reach the cores through that type. The remaining names are
 * references to single passes. Specs are set up with Level5::kPlan and must be used with
 * transforms that expect the same table layouts.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/core.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

// The extern declaration gives this pointer external linkage, which a const at namespace scope
// otherwise lacks. Level5::core holds references to the pointers, so it can be constexpr without
// knowing their values. A function's address is a constant, so they are set before any dynamic
// initialisation runs.
Core* const fft::dspFftCoreForward_L5 = core<Level5, forward>;
Core* const fft::dspFftCoreInverse_L5 = core<Level5, inverse>;
// Unlike the core above, this one is given no bit-reversal table, so the data must be permuted
// before the call.
InPlaceCore* const fft::dspFftCoreForwardInPlace_L5 = inPlaceCore<Level5, forward>;
InPlaceCore* const fft::dspFftCoreInverseInPlace_L5 = inPlaceCore<Level5, inverse>;

// The pieces that the transforms above are made of.
constexpr auto& dspFftRecombineForward_L5 = recombine<Level5, forward>;
constexpr auto& dspFftRecombineInverse_L5 = recombine<Level5, inverse>;
constexpr auto& dspFftBlockedForward_L5 = blockedTransform<Level5, forward>;
constexpr auto& dspFftBlockedInverse_L5 = blockedTransform<Level5, inverse>;
constexpr auto& dspFftBlockedPassForward_L5 = outerPass<Level5::Vector, forward>;
constexpr auto& dspFftBlockedPassInverse_L5 = outerPass<Level5::Vector, inverse>;
constexpr auto& dspFftTileGather_L5 = gatherTile<Level5::Vector>;
constexpr auto& dspFftTileScatter_L5 = scatterTile<Level5::Vector>;
constexpr auto& dspFftCoreLeaf16_L5 = twoBlockLeafPass<Level5::Vector, forward>;
constexpr auto& dspFftCoreInverseLeaf16_L5 = twoBlockLeafPass<Level5::Vector, inverse>;
constexpr auto& dspFftCoreLeaf32_L5 = leafPass<Level5::Vector, forward>;
constexpr auto& dspFftCoreInverseLeaf32_L5 = leafPass<Level5::Vector, inverse>;
// A radix-4 stage makes transforms four times as long and so keeps the parity of the order: 16
// points grow to 64 and 256, 32 points to 128 and 512. With radix2Last false in the plan, each
// parity needs its own starting length.
constexpr auto& dspFftCoreRadix4Pass_L5 = radix4Pass<Level5::Vector, forward>;
constexpr auto& dspFftCoreInverseRadix4Pass_L5 = radix4Pass<Level5::Vector, inverse>;

DspStatus dspFftGetSizeReal_L5(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSizes(Level5::kPlan, Kind::real, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitReal_L5(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Level5::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftGetSizeComplex_L5(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSizes(Level5::kPlan, Kind::complex, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitComplex_L5(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Level5::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

// Takes neither a spec block nor an init buffer, so no size query has to come first.
DspStatus dspFftCreateReal_L5(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return create(Level5::kPlan, spec, order, flag, hint);
}

DspStatus dspFftForwardReal_L5(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level5>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftInverseReal_L5(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level5>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftForwardRealPacked_L5(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level5>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftInverseRealPacked_L5(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level5>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftForwardComplex_L5(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level5, forward>(src, dst, spec, work);
}

DspStatus dspFftInverseComplex_L5(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level5, inverse>(src, dst, spec, work);
}

} // namespace dsp
