/*
 * Forwards each public vector operation to the body for the current processor level. Every
 * function builds a constant table of seven bodies, lets `selectedBody` pick the one at
 * `dspCpuLevel`, and returns that body's status unchanged. Arguments are not looked at here, so
 * null pointers and bad lengths are left to the bodies. The level is read anew on each call, and a
 * change to it therefore takes effect with the next one. It must stay within 0 to 6, as the table
 * lookup has no range check.
 */
#include "kernels/runtime/dispatch.h"
#include "kernels/vector/bodies.h"

using namespace dsp;

DspStatus dspAddConstInPlace(float value, float* srcDst, int32_t len) {
    // `static constexpr` has the table built at compile time, so a call pays for no initialization
    // or guard, only for a load and an indirect call.
    static constexpr auto table = dispatchTable(dspAddConstInPlace_L0, dspAddConstInPlace_L2, dspAddConstInPlace_L4,
                                                dspAddConstInPlace_L5, dspAddConstInPlace_L6);
    return selectedBody(table)(value, srcDst, len);
}

DspStatus dspMulInPlace(const float* src, float* srcDst, int32_t len) {
    // The third argument, for level 4, goes back to the level 0 body. Levels 0 to 6 thus run L0,
    // L0, L2, L2, L0, L5, L6.
    static constexpr auto table =
        dispatchTable(dspMulInPlace_L0, dspMulInPlace_L2, dspMulInPlace_L0, dspMulInPlace_L5, dspMulInPlace_L6);
    return selectedBody(table)(src, srcDst, len);
}

DspStatus dspMulConst(const float* src, float value, float* dst, int32_t len) {
    static constexpr auto table =
        dispatchTable(dspMulConst_L0, dspMulConst_L2, dspMulConst_L4, dspMulConst_L5, dspMulConst_L6);
    return selectedBody(table)(src, value, dst, len);
}

DspStatus dspMulConstInPlace(float value, float* srcDst, int32_t len) {
    // Written out because level 3 has its own body, where `dispatchTable` would repeat that of
    // level 2. The position is the level, so the order matters, and level 1 still shares the level
    // 0 body. All bodies have one type, so the compiler would not notice two swapped entries.
    static constexpr DspDispatchTable<decltype(dspMulConstInPlace)> table{
        dspMulConstInPlace_L0, dspMulConstInPlace_L0, dspMulConstInPlace_L2, dspMulConstInPlace_L3,
        dspMulConstInPlace_L4, dspMulConstInPlace_L5, dspMulConstInPlace_L6};
    return selectedBody(table)(value, srcDst, len);
}

DspStatus dspAdd(const float* src1, const float* src2, float* dst, int32_t len) {
    // The level 2 body is passed twice, so it serves levels 2, 3 and 4.
    static constexpr auto table = dispatchTable(dspAdd_L0, dspAdd_L2, dspAdd_L2, dspAdd_L5, dspAdd_L6);
    return selectedBody(table)(src1, src2, dst, len);
}

DspStatus dspMulComplexConst(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len) {
    // Again level 3 differs from level 2, so the slots are listed by level, with L0 filling the
    // first two.
    static constexpr DspDispatchTable<decltype(dspMulComplexConst)> table{
        dspMulComplexConst_L0, dspMulComplexConst_L0, dspMulComplexConst_L2, dspMulComplexConst_L3,
        dspMulComplexConst_L4, dspMulComplexConst_L5, dspMulComplexConst_L6};
    return selectedBody(table)(src, c, dst, len);
}

DspStatus dspMagnitude(const DspComplex* src, float* dst, int32_t len) {
    static constexpr auto table =
        dispatchTable(dspMagnitude_L0, dspMagnitude_L2, dspMagnitude_L4, dspMagnitude_L5, dspMagnitude_L6);
    return selectedBody(table)(src, dst, len);
}

DspStatus dspMagnitudeSplit(const float* re, const float* im, float* dst, int32_t len) {
    static constexpr auto table = dispatchTable(dspMagnitudeSplit_L0, dspMagnitudeSplit_L2, dspMagnitudeSplit_L4,
                                                dspMagnitudeSplit_L5, dspMagnitudeSplit_L6);
    return selectedBody(table)(re, im, dst, len);
}

DspStatus dspCartToPolar(const float* re, const float* im, float* mag, float* phase, int32_t len) {
    static constexpr auto table =
        dispatchTable(dspCartToPolar_L0, dspCartToPolar_L2, dspCartToPolar_L4, dspCartToPolar_L5, dspCartToPolar_L6);
    return selectedBody(table)(re, im, mag, phase, len);
}

DspStatus dspWindowHann(const float* src, float* dst, int32_t len) {
    // The L2 and L4 names are references to the L0 body, so levels 0 to 4 all run the same
    // function and only levels 5 and 6 differ. The same holds for the other three windows below. A
    // window that gains a real L2 or L4 body needs a change in bodies.h alone, not here.
    static constexpr auto table =
        dispatchTable(dspWindowHann_L0, dspWindowHann_L2, dspWindowHann_L4, dspWindowHann_L5, dspWindowHann_L6);
    return selectedBody(table)(src, dst, len);
}

DspStatus dspWindowHamming(const float* src, float* dst, int32_t len) {
    static constexpr auto table = dispatchTable(dspWindowHamming_L0, dspWindowHamming_L2, dspWindowHamming_L4,
                                                dspWindowHamming_L5, dspWindowHamming_L6);
    return selectedBody(table)(src, dst, len);
}

DspStatus dspWindowBlackman(const float* src, float* dst, int32_t len) {
    static constexpr auto table = dispatchTable(dspWindowBlackman_L0, dspWindowBlackman_L2, dspWindowBlackman_L4,
                                                dspWindowBlackman_L5, dspWindowBlackman_L6);
    return selectedBody(table)(src, dst, len);
}

DspStatus dspWindowBartlett(const float* src, float* dst, int32_t len) {
    static constexpr auto table = dispatchTable(dspWindowBartlett_L0, dspWindowBartlett_L2, dspWindowBartlett_L4,
                                                dspWindowBartlett_L5, dspWindowBartlett_L6);
    return selectedBody(table)(src, dst, len);
}
