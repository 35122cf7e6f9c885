#include "kernels/fft/bodies.h"
#include "kernels/fft/setup.h"
#include "kernels/fft/transforms.h"

namespace dsp {

using namespace fft;
using enum Direction;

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
