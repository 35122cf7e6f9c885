// The shapes in which a state keeps its reversed taps, each made for one direct kernel.
//
// `floats` is the size of a shape. `write` stores the taps and leaves the gaps between them, which must be zero.
#pragma once

#include "kernels/simd/lanes.h"

namespace dsp::fir {
namespace {

constexpr int64_t roundUp(int64_t value, int64_t multiple) { return (value + multiple - 1) / multiple * multiple; }

inline void copyReversed(const float* src, float* dst, int32_t len, int32_t dstStride = 1) {
    for (int32_t i = 0; i < len; ++i)
        dst[i * dstStride] = loadFloat(src + len - 1 - i);
}

struct SingleRow {
    static int64_t floats(int64_t tapsLen) { return roundUp(tapsLen, 4); }
    static void write(const float* taps, float* rows, int32_t tapsLen) { copyReversed(taps, rows, tapsLen); }
};

/// Four rows, each shifted by one more place: four neighbouring outputs can then share one aligned window.
struct ShiftedRows {
    static constexpr int32_t kRows = 4;

    static int64_t rowFloats(int64_t tapsLen) { return roundUp(tapsLen + kRows - 1, 4); }
    static int64_t floats(int64_t tapsLen) { return kRows * rowFloats(tapsLen); }

    static void write(const float* taps, float* rows, int32_t tapsLen) {
        for (int32_t row = 0; row < kRows; ++row)
            copyReversed(taps, rows + row * rowFloats(tapsLen) + row, tapsLen);
    }
};

/// One plain row, then rows of eight whose lanes each lag by one more row: such a row holds what one sample
/// contributes to eight neighbouring outputs.
struct DiagonalRows {
    static constexpr int32_t kLanes = 8;

    static int64_t rowFloats(int64_t tapsLen) { return roundUp(tapsLen + kLanes + 1, kLanes); }
    static int64_t floats(int64_t tapsLen) { return (1 + kLanes) * rowFloats(tapsLen); }

    static void write(const float* taps, float* rows, int32_t tapsLen) {
        copyReversed(taps, rows, tapsLen);
        for (int32_t lane = 0; lane < kLanes; ++lane)
            copyReversed(taps, rows + rowFloats(tapsLen) + lane * kLanes + lane, tapsLen, kLanes);
    }
};

} // namespace
} // namespace dsp::fir
