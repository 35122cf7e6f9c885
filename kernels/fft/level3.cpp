/*
 * Binds the shared FFT templates to level 3 and exposes them as plain functions. The setup
 * functions pass Level3::kPlan as a value, while the transforms take Level3 as a template
 * argument, so vector, cores and scaling are fixed at compile time. A caller asks for the sizes,
 * initialises a spec in blocks of those sizes (or has a real one created), then hands the spec and
 * a work buffer to the transforms.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/core.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

// The pieces that the transforms above are made of.
constexpr auto& dspFftRecombineForward_L3 = recombine<Level3, forward>;
constexpr auto& dspFftRecombineInverse_L3 = recombine<Level3, inverse>;
constexpr auto& dspFftBlockedForward_L3 = blockedTransform<Level3, forward>;
constexpr auto& dspFftBlockedInverse_L3 = blockedTransform<Level3, inverse>;
// Takes only the vector type, which Level3 inherits from Level0 by way of Level2, so nothing of
// the level 3 plan reaches this pass through its template arguments.
constexpr auto& dspFftBlockedPassForward_L3 = outerPass<Level3::Vector, forward>;
constexpr auto& dspFftBlockedPassInverse_L3 = outerPass<Level3::Vector, inverse>;
constexpr auto& dspFftTileGather_L3 = gatherTile<Level3::Vector>;
constexpr auto& dspFftTileScatter_L3 = scatterTile<Level3::Vector>;

// The unnamed third parameter sits where init takes its hint. It is dropped, so the sizes do not
// depend on it.
DspStatus dspFftGetSizeReal_L3(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return getSizes(Level3::kPlan, Kind::real, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitReal_L3(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return init(Level3::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftGetSizeComplex_L3(int32_t order, int32_t flag, int32_t, int32_t* specSize, int32_t* initSize,
                                  int32_t* workSize) {
    return getSizes(Level3::kPlan, Kind::complex, order, flag, specSize, initSize, workSize);
}

DspStatus dspFftInitComplex_L3(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                               uint8_t* initBuffer) {
    return init(Level3::kPlan, spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftCreateReal_L3(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return create(Level3::kPlan, spec, order, flag, hint);
}

// By conjugate symmetry n real samples have n / 2 + 1 distinct spectrum values: at order 3, 8
// samples give 5 complex values, or 10 floats.
DspStatus dspFftForwardReal_L3(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level3>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftInverseReal_L3(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level3>(Spectrum::half, src, dst, spec, work);
}

DspStatus dspFftForwardRealPacked_L3(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return forwardReal<Level3>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftInverseRealPacked_L3(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return inverseReal<Level3>(Spectrum::packed, src, dst, spec, work);
}

DspStatus dspFftForwardComplex_L3(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level3, forward>(src, dst, spec, work);
}

DspStatus dspFftInverseComplex_L3(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return transformComplex<Level3, inverse>(src, dst, spec, work);
}

} // namespace dsp
