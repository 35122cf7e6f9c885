// The record of one transform size: a header, and behind it every table that the transforms read.
#pragma once

#include "kernels/runtime/support.h"

namespace dsp::fft {

enum class Direction { forward, inverse };

enum class Kind : int32_t { none = 0, complex = 4, real = 6 };

struct Record {
    Kind kind;
    int32_t order;
    int32_t forwardScaled;
    int32_t inverseScaled;
    float scale;
    int32_t hint;
    int32_t workSize; ///< without the slack for aligning a caller's buffer
    int32_t ownedByCreate;
    int32_t reserved8;
    RecordOffset<int32_t> bitReverseTable;
    RecordOffset<float> coreTwiddles;
    int32_t reserved11[2];
    RecordOffset<float> recombineForward;
    RecordOffset<float> recombineInverse;
    int32_t reserved15[3];
    RecordOffset<float> outerTwiddles[3]; ///< by depth of the blocked path
};
static_assert(sizeof(Record) == 84);

/// Up to here a real transform is one small kernel; above, a complex transform of half the size and a recombination.
inline constexpr int32_t kLastRealKernelOrder = 4;

/// A two-level recombination table has this many fine twiddles, and a coarse one for every as many bins.
inline constexpr int32_t kFineTwiddles = 1024;

template <Direction direction>
static bool isScaled(const Record& record) {
    return (direction == Direction::forward ? record.forwardScaled : record.inverseScaled) != 0;
}

} // namespace dsp::fft

struct FftRealSpec : dsp::fft::Record {};
struct FftComplexSpec : dsp::fft::Record {};
