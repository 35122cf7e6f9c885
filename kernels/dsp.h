// The kernel library: plain functions on arrays that the caller owns.
//
// Every operation continues in the body that `dspCpuLevel` selects. Lengths count elements unless a name says bytes.
// An operation checks its pointers, then its length, and writes nothing when a check fails. No array needs any
// alignment. The library holds no lock; a built FFT record may serve many threads, a FIR state one at a time.
#pragma once

#include <cstdint>

struct DspComplex {
    float re, im;
};

enum DspStatus : int32_t {
    kDspOk = 0,
    kDspBadLength = -6,
    kDspNullPointer = -8,
    kDspOutOfMemory = -9,
    kDspBadFftOrder = -15,
    kDspBadFftFlag = -16,
    kDspWrongRecord = -17,
    kDspBadFirLength = -26,
    kDspCacheUnknownProcessor = 36,
    kDspCacheNotDescribed = 37,
};

/// 0 and 1: SSE2, 2: SSE3, 3: SSSE3, 4: SSE4.1, 5: AVX, 6: AVX2 with FMA. The plug-ins leave it at 0.
/// A record must be used at the level that built it.
extern int32_t dspCpuLevel;

// Blocks aligned to 64 bytes and not cleared; null when the length is not positive or cannot be had.

float* dspAllocFloat(int32_t len);
DspComplex* dspAllocComplex(int32_t len);
uint8_t* dspAllocBytes(int32_t len);
void dspFree(void* block);

// Memory. Values move as bit patterns.

DspStatus dspFill(float value, float* dst, int32_t len);
DspStatus dspCopy(const float* src, float* dst, int32_t len);

// Element by element. A destination may be one of the sources, but may not overlap one at an offset.

DspStatus dspAddConstInPlace(float value, float* srcDst, int32_t len);
DspStatus dspMulInPlace(const float* src, float* srcDst, int32_t len);
DspStatus dspMulConst(const float* src, float value, float* dst, int32_t len);
DspStatus dspMulConstInPlace(float value, float* srcDst, int32_t len);
DspStatus dspAdd(const float* src1, const float* src2, float* dst, int32_t len);
DspStatus dspMulComplexConst(const DspComplex* src, DspComplex c, DspComplex* dst, int32_t len);
DspStatus dspMagnitude(const DspComplex* src, float* dst, int32_t len);
DspStatus dspMagnitudeSplit(const float* re, const float* im, float* dst, int32_t len);
/// Two operations, each with its own checks: all magnitudes, then all phases from what `re` and `im` hold by then.
DspStatus dspCartToPolar(const float* re, const float* im, float* mag, float* phase, int32_t len);

// Multiplication by a symmetric window of at least 3 samples.

DspStatus dspWindowHann(const float* src, float* dst, int32_t len);
DspStatus dspWindowHamming(const float* src, float* dst, int32_t len);
DspStatus dspWindowBlackman(const float* src, float* dst, int32_t len);
DspStatus dspWindowBartlett(const float* src, float* dst, int32_t len);

// Transforms of N = 2^order points, forward with e^(-2 pi i kn/N), in place or not. The spectrum of a real transform
// is a HalfSpectrum: N/2 + 1 interleaved bins, N + 2 floats. `work` holds the bytes that the sizing reports; if it is
// null, the transform allocates what it needs for the call.

struct FftRealSpec;
struct FftComplexSpec;

enum DspFftScaling : int32_t {
    kDspFftScaleForward = 1, ///< the forward transform divides by N
    kDspFftScaleInverse = 2, ///< the inverse transform divides by N
    kDspFftScaleUnitary = 4, ///< both divide by the root of N
    kDspFftScaleNone = 8,
};

/// The record is a block of this library's allocator: release it with `dspFree`.
DspStatus dspFftCreateReal(FftRealSpec** spec, int32_t order, int32_t flag, int32_t hint);
DspStatus dspFftForwardReal(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work);
DspStatus dspFftInverseReal(const float* src, float* dst, const FftRealSpec* spec, uint8_t* work);

DspStatus dspFftGetSizeComplex(int32_t order, int32_t flag, int32_t hint, int32_t* specSize, int32_t* initSize,
                               int32_t* workSize);
DspStatus dspFftInitComplex(FftComplexSpec** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* specBlock,
                            uint8_t* initBuffer);
DspStatus dspFftForwardComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work);
DspStatus dspFftInverseComplex(const DspComplex* src, DspComplex* dst, const FftComplexSpec* spec, uint8_t* work);

// Streaming FIR filters, built in the caller's buffer of `dspFirStateSize` bytes. A delay line holds `tapsLen`
// samples, newest first; null stands for silence.

struct FirState;

DspStatus dspFirStateSize(int32_t tapsLen, int32_t* size);
DspStatus dspFirInit(FirState** state, const float* taps, int32_t tapsLen, const float* dly, uint8_t* buffer);
DspStatus dspFirFilter(const float* src, float* dst, int32_t len, FirState* state);
DspStatus dspFirSetDelayLine(FirState* state, const float* dly);
DspStatus dspFirSetTaps(const float* taps, FirState* state);
