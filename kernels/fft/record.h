// An FFT record: a header of 21 words on a 64-byte boundary, followed by every table that the transforms read.
#pragma once

#include "kernels/runtime/support.h"

namespace dsp::fft {

enum class Kind : int32_t { released = 0, complex = 4, real = 6 };

struct Record {
    Kind kind;
    int32_t order;
    int32_t forwardScaled;
    int32_t inverseScaled;
    float scale;
    int32_t hint;
    int32_t workSize;
    int32_t ownedByCreate;
    int32_t reserved8;
    RecordOffset<int32_t> bitReverseTable;
    RecordOffset<float> coreTwiddles;
    int32_t reserved11[2];
    RecordOffset<float> recombineForward;
    RecordOffset<float> recombineInverse;
    int32_t reserved15[3];
    RecordOffset<float> outerTwiddles[3]; ///< by split depth
};
static_assert(sizeof(Record) == 84);

// Orders of the complex transform: fixed kernels first, then the core passes, then the blocked path.
inline constexpr int32_t kLargestKernelOrder = 5;
inline constexpr int32_t kLargestCoreOrder = 15;
/// From here on the bit-reversal table covers the middle bits only, between kTileBits on either side.
inline constexpr int32_t kFirstTiledOrder = 17;
inline constexpr int32_t kTileBits = 6;

// Orders of the real transform.
inline constexpr int32_t kFirstRecombinedOrder = 5;
/// From here on a recombination twiddle is the product of a coarse and a fine entry.
inline constexpr int32_t kFirstTwoLevelOrder = 19;
inline constexpr int32_t kFineEntries = 1024;

/// A blocked transform is cut into 2^split sub-transforms.
constexpr int32_t dspFftSplitTable(int32_t order) { return order <= 18 ? 4 : order <= 21 ? 6 : 8; }
/// Its outer stages work on blocks of 2^this values.
constexpr int32_t dspFftBlockWorkTable(int32_t order) {
    return order == 16 ? 9 : order <= 18 ? 10 : order <= 21 ? 13 : 14;
}

/// The length of the transforms that the first pass leaves, so that radix-4 stages can do the rest.
constexpr int32_t leafLength(int32_t order) { return order % 2 == 0 ? 4 : 8; }

constexpr int32_t reverseBits(int32_t value, int32_t bits) {
    int32_t reversed = 0;
    for (; bits > 0; --bits, value >>= 1)
        reversed = reversed << 1 | (value & 1);
    return reversed;
}

/// The first quarter of a sine wave of 2^order samples.
struct SineTable {
    const float* values;
    int32_t order;

    /// e^(-2 pi i k / 2^lengthOrder) for the first three quarters of the circle.
    DspComplex root(int32_t k, int32_t lengthOrder) const {
        const int32_t quarter = 1 << (order - 2), at = k << (order - lengthOrder);
        if (at <= quarter)
            return {values[quarter - at], -values[at]};
        if (at <= 2 * quarter)
            return {-values[at - quarter], -values[2 * quarter - at]};
        return {-values[3 * quarter - at], values[at - 2 * quarter]};
    }
};

/// It serves every record up to order 10.
extern const SineTable dspFftSineTable1024;

} // namespace dsp::fft

struct FftRealSpec : dsp::fft::Record {};
struct FftComplexSpec : dsp::fft::Record {};
