/*
 * Instantiates the FFT templates for level 4, which takes its four-lane vector from Level0 through
 * Level2. Its plan is that of level 2 except that two-level recombination starts at order 19
 * instead of 18 and one of the cuts is {4, 10} instead of {6, 12}. Setup fills a spec by this plan
 * and the transforms read it as Level4, so both must keep to the same plan.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/core.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

// The pieces that the transforms above are made of.
constexpr auto& dspFftRecombineForward_L4 = recombine<Level4, forward>;
// A reference to a function, neither a pointer variable nor a wrapper: a call through it runs the
// specialization itself, and naming it makes the compiler instantiate it.
constexpr auto& dspFftRecombineInverse_L4 = recombine<Level4, inverse>;
constexpr auto& dspFftBlockedForward_L4 = blockedTransform<Level4, forward>;
constexpr auto& dspFftBlockedInverse_L4 = blockedTransform<Level4, inverse>;
constexpr auto& dspFftBlockedPassForward_L4 = outerPass<Level4::Vector, forward>;
constexpr auto& dspFftBlockedPassInverse_L4 = outerPass<Level4::Vector, inverse>;
constexpr auto& dspFftTileGather_L4 = gatherTile<Level4::Vector>;
constexpr auto& dspFftTileScatter_L4 = scatterTile<Level4::Vector>;

DspStatus dspFftGetSizeReal_L4(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSizes(Level4::kPlan, Kind::real, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitReal_L4(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Level4::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftGetSizeComplex_L4(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSizes(Level4::kPlan, Kind::complex, order, flag, specSize, initSize, workSize);
}

// init gets no Kind because the type of the spec pointer tells complex from real, whereas getSizes
// sees no spec and must be told.
DspStatus dspFftInitComplex_L4(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Level4::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftCreateReal_L4(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return create(Level4::kPlan, spec, order, flag, hint);
}

DspStatus dspFftForwardReal_L4(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level4>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftInverseReal_L4(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level4>(Spectrum::half, src, dst, spec, work);
}

// For real input the values at frequency zero and at n / 2 are real, so the spectrum has just n
// independent floats: at order 3, 2 real and 3 complex values make 8.
DspStatus dspFftForwardRealPacked_L4(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level4>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftInverseRealPacked_L4(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level4>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftForwardComplex_L4(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level4, forward>(src, dst, spec, work);
}

DspStatus dspFftInverseComplex_L4(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level4, inverse>(src, dst, spec, work);
}

} // namespace dsp
