// The header of a FIR state. Its arrays follow it in the caller's buffer, as layout.h places them.
#pragma once

#include "kernels/runtime/support.h"

struct FirState {
    static constexpr uint32_t kKind = 0x46493031; // "FI01"
    static constexpr int32_t kNoFft = -1;

    uint32_t kind;
    dsp::RecordOffset<float> reversedTaps; ///< in the level's rows
    dsp::RecordOffset<float> delayLine;    ///< `delayLen` past samples, oldest first, then room to stage new ones
    int32_t tapsLen;
    uint32_t reserved1;
    int32_t directThreshold; ///< the longest call that the direct form stages whole
    uint32_t reserved2[2];
    dsp::RecordOffset<FftRealSpec> fftSpec;
    dsp::RecordOffset<float> tapsSpectrum; ///< packed, of the taps padded with zeros
    int32_t fftLen;                        ///< `kNoFft` unless the FFT path is usable
    int32_t historyOffset;                 ///< always 0
    uint32_t zero1;
    dsp::RecordOffset<float> replicatedTaps; ///< each tap as a whole vector, in natural order
    uint32_t reserved3[2];
    int32_t delayLen;
    dsp::RecordOffset<float> fftBlock;
    dsp::RecordOffset<uint8_t> fftWork;
    int32_t fftWorkSize;
    dsp::RecordOffset<float> blockScratch; ///< takes the outputs of filtering in place
    dsp::RecordOffset<uint8_t> reservedArea;
    uint32_t zero2;
    uint32_t reserved4[5];
};

static_assert(sizeof(FirState) == 112);
