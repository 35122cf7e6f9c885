/*
 * Gives the public transform functions one body per instruction level and forwards each call to
 * the body that selectedBody picks. Each function holds its own constant table, and all tables
 * list the levels in the same order, so one selection rule fits them all. Arguments and status
 * pass through unchanged; checks are left to the chosen body. A caller first asks for sizes and
 * initialises a spec, or creates one directly, and then hands that spec to the forward or inverse
 * call.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fft/members.h"
#include "kernels/runtime/dispatch.h"

using namespace dsp;

// The first index is the direction, with forward in row 0, and the second is the level. Level 1
// has no column here, so level 2 sits at index 1, unlike in the seven-entry tables below.
const fft::KernelBlock* const fft::dspFftKernelTable[2][6]{
    {&dspFftKernelsForward_L0, &dspFftKernelsForward_L2, &dspFftKernelsForward_L3, &dspFftKernelsForward_L4,
     &dspFftKernelsForward_L5, &dspFftKernelsForward_L6},
    {&dspFftKernelsInverse_L0, &dspFftKernelsInverse_L2, &dspFftKernelsInverse_L3, &dspFftKernelsInverse_L4,
     &dspFftKernelsInverse_L5, &dspFftKernelsInverse_L6},
};

DspStatus dspFftCreateReal(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint) {
    // Level 1 has no body of its own and repeats the baseline, so that a position in the table
    // still equals the level number. Leaving the repeat out would shift all higher levels by one.
    static constexpr DspDispatchTable<decltype(dspFftCreateReal)> table{
        dspFftCreateReal_L0, dspFftCreateReal_L0, dspFftCreateReal_L2, dspFftCreateReal_L3,
        dspFftCreateReal_L4, dspFftCreateReal_L5, dspFftCreateReal_L6};
    return selectedBody(table)(spec, order, flag, hint);
}

DspStatus dspFftForwardReal(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    // The constexpr table is built at compile time, so a call pays for the selection and an
    // indirect jump but not for initialising the table.
    static constexpr DspDispatchTable<decltype(dspFftForwardReal)> table{
        dspFftForwardReal_L0, dspFftForwardReal_L0, dspFftForwardReal_L2, dspFftForwardReal_L3,
        dspFftForwardReal_L4, dspFftForwardReal_L5, dspFftForwardReal_L6};
    return selectedBody(table)(src, dst, spec, work);
}

// Takes the spectrum as src and a spec of the same type as the forward call, so one spec can serve
// both directions.
DspStatus dspFftInverseReal(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work) {
    static constexpr DspDispatchTable<decltype(dspFftInverseReal)> table{
        dspFftInverseReal_L0, dspFftInverseReal_L0, dspFftInverseReal_L2, dspFftInverseReal_L3,
        dspFftInverseReal_L4, dspFftInverseReal_L5, dspFftInverseReal_L6};
    return selectedBody(table)(src, dst, spec, work);
}

// The sizes come from the body of the selected level, so they suit the initialisation only if that
// picks the same level.
DspStatus dspFftGetSizeComplex(int32_t order, int32_t flag, int32_t hint, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize) {
    static constexpr DspDispatchTable<decltype(dspFftGetSizeComplex)> table{
        dspFftGetSizeComplex_L0, dspFftGetSizeComplex_L0, dspFftGetSizeComplex_L2, dspFftGetSizeComplex_L3,
        dspFftGetSizeComplex_L4, dspFftGetSizeComplex_L5, dspFftGetSizeComplex_L6};
    return selectedBody(table)(order, flag, hint, specSize, initSize, workSize);
}

// The caller supplies the memory here, in contrast to dspFftCreateReal, which takes no blocks.
// Order, flag and hint should repeat those given to the size query.
DspStatus dspFftInitComplex(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer) {
    static constexpr DspDispatchTable<decltype(dspFftInitComplex)> table{
        dspFftInitComplex_L0, dspFftInitComplex_L0, dspFftInitComplex_L2, dspFftInitComplex_L3,
        dspFftInitComplex_L4, dspFftInitComplex_L5, dspFftInitComplex_L6};
    return selectedBody(table)(spec, order, flag, hint, specBlock, initBuffer);
}

DspStatus dspFftForwardComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    // decltype gives the table the exact signature of the public function, so a body with
    // different parameters fails to compile.
    static constexpr DspDispatchTable<decltype(dspFftForwardComplex)> table{
        dspFftForwardComplex_L0, dspFftForwardComplex_L0, dspFftForwardComplex_L2, dspFftForwardComplex_L3,
        dspFftForwardComplex_L4, dspFftForwardComplex_L5, dspFftForwardComplex_L6};
    return selectedBody(table)(src, dst, spec, work);
}

// Differs from the forward call only in the bodies listed; the order of the levels must stay the
// same.
DspStatus dspFftInverseComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work) {
    static constexpr DspDispatchTable<decltype(dspFftInverseComplex)> table{
        dspFftInverseComplex_L0, dspFftInverseComplex_L0, dspFftInverseComplex_L2, dspFftInverseComplex_L3,
        dspFftInverseComplex_L4, dspFftInverseComplex_L5, dspFftInverseComplex_L6};
    return selectedBody(table)(src, dst, spec, work);
}
