#include "kernels/fft/level0.h"
#include "kernels/fft/bodies.h"
#include "kernels/fft/drivers.h"

namespace dsp {

using namespace fft;

DspStatus dspFftForwardComplex_L0(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return driveComplex<Level0, Direction::forward>(src, dst, spec, work);
}
DspStatus dspFftForwardReal_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return driveForwardReal<Level0, Layout::half>(src, dst, spec, work);
}
DspStatus dspFftForwardRealPacked_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return driveForwardReal<Level0, Layout::packed>(src, dst, spec, work);
}
DspStatus dspFftInverseComplex_L0(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    return driveComplex<Level0, Direction::inverse>(src, dst, spec, work);
}
DspStatus dspFftInverseReal_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return driveInverseReal<Level0, Layout::half>(src, dst, spec, work);
}
DspStatus dspFftInverseRealPacked_L0(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    return driveInverseReal<Level0, Layout::packed>(src, dst, spec, work);
}

} // namespace dsp
