// Copies between a tile, whose rows follow one another, and the rows of a large array, `stride` values apart.
// A row is a whole number of groups.
#pragma once

#include "kernels/fft/arrays.h"
#include "kernels/fft/members.h"

namespace dsp::fft {
namespace {

/// Calls move(index in the array, index in the tile) for every group.
template <class V, class Move>
void forEachGroup(ptrdiff_t stride, int32_t rows, ptrdiff_t columns, Move move) {
    for (ptrdiff_t row = 0; row < rows; ++row)
        for (ptrdiff_t column = 0; column < columns; column += V::kLanes)
            move(row * stride + column, row * columns + column);
}

template <class V>
[[gnu::flatten]] void gatherTile(const float* src, float* tile, int32_t stride, int32_t rows, int32_t columns) {
    forEachGroup<V>(stride, rows, columns, [=](ptrdiff_t inArray, ptrdiff_t inTile) {
        Split<V>::load(src + 2 * inArray).store(tile + 2 * inTile);
    });
}

template <class V, class Destination>
[[gnu::flatten]] void scatterTileTo(Destination dst, const float* tile, int32_t stride, int32_t rows, int32_t columns) {
    forEachGroup<V>(stride, rows, columns, [=](ptrdiff_t inArray, ptrdiff_t inTile) {
        dst.store(inArray, Split<V>::load(tile + 2 * inTile));
    });
}

/// Layout::interleaved converts from the grouped layout; otherwise the floats are copied as they are.
template <class V>
void scatterTile(float* dst, const float* tile, int32_t stride, int32_t rows, int32_t columns, Layout layout) {
    if (layout == Layout::interleaved)
        scatterTileTo<V>(Interleaved<float>{dst}, tile, stride, rows, columns);
    else
        scatterTileTo<V>(Grouped{dst}, tile, stride, rows, columns);
}

template <class V>
void gatherSplitTile(const float* re, const float* im, float* tile, int32_t stride, int32_t rows, int32_t columns) {
    forEachGroup<V>(stride, rows, columns, [=](ptrdiff_t inArray, ptrdiff_t inTile) {
        Grouped{tile}.store(inTile, Split<V>{V::load(re + inArray), V::load(im + inArray)});
    });
}

template <class V>
void scatterSplitTile(float* re, float* im, const float* tile, int32_t stride, int32_t rows, int32_t columns) {
    scatterTileTo<V>(Separate<float>{re, im}, tile, stride, rows, columns);
}

} // namespace
} // namespace dsp::fft
