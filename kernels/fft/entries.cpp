#include "kernels/fft/bodies.h"
#include "kernels/runtime/dispatch.h"

using namespace dsp;

namespace {

template <auto* body>
constexpr DspDispatchTable<std::remove_pointer_t<decltype(body)>> kAtEveryLevel{body, body, body, body,
                                                                                body, body, body};

} // namespace

DspStatus dspFftCreateReal(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    return selectedBody(kAtEveryLevel<dspFftCreateReal_L0>)(spec, order, flag, hint);
}

DspStatus dspFftForwardReal(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return selectedBody(kAtEveryLevel<dspFftForwardReal_L0>)(src, dst, spec, work);
}

DspStatus dspFftInverseReal(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return selectedBody(kAtEveryLevel<dspFftInverseReal_L0>)(src, dst, spec, work);
}

DspStatus dspFftGetSizeComplex(int32_t order, int32_t flag, int32_t hint, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    return selectedBody(kAtEveryLevel<dspFftGetSizeComplex_L0>)(order, flag, hint, specSize, initSize, workSize);
}

DspStatus dspFftInitComplex(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    return selectedBody(kAtEveryLevel<dspFftInitComplex_L0>)(spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftForwardComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return selectedBody(kAtEveryLevel<dspFftForwardComplex_L0>)(src, dst, spec, work);
}

DspStatus dspFftInverseComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return selectedBody(kAtEveryLevel<dspFftInverseComplex_L0>)(src, dst, spec, work);
}
