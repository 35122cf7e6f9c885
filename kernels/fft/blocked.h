// Transforms too large for the caches, done in pieces that fit.
//
// After a bit reversal in tiles the array is a matrix whose rows are transformed one by one. The stages that join the
// rows then run on a few columns at a time, which are copied into the work buffer and back.
#pragma once

#include "kernels/fft/passes.h"
#include "kernels/fft/plan.h"
#include "kernels/fft/tiles.h"

namespace dsp::fft {
namespace {

template <class Level>
void reverseInTiles(const float* src, float* dst, int32_t order, const int32_t* partnerColumns, float* work) {
    using V = typename Level::Vector;
    constexpr int32_t edge = 1 << Level::kPlan.tileBits;
    const int32_t stride = (1 << order) / edge;
    const int32_t* swapPairs = partnerColumns + stride / edge;
    const auto fetch = [&](ptrdiff_t column, float* tile) {
        gatherTile<V>(src + 2 * column, tile, stride, edge, edge);
        dspFftBitReverseTile_L0(tile, edge * edge, swapPairs);
    };
    const auto put = [&](ptrdiff_t column, const float* tile) {
        scatterTile<V>(dst + 2 * column, tile, stride, edge, edge, Layout::grouped);
    };

    float* secondTile = work + 2 * edge * edge;
    for (int32_t column = 0; column < stride; column += edge) {
        const int32_t partner = partnerColumns[column / edge];
        if (src != dst || partner == column) {
            fetch(partner, work);
            put(column, work);
        } else if (partner > column) {
            fetch(partner, work);
            fetch(column, secondTile);
            put(column, work);
            put(partner, secondTile);
        }
    }
}

template <class Level>
void reverseBits(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    const int32_t* table = record.bitReverseTable.alwaysIn(&record);
    if (order >= Level::kPlan.firstTiledOrder)
        reverseInTiles<Level>(src, dst, order, table, work);
    else if (src == dst)
        dspFftBitReverseInPlace_L0(dst, 1 << order, table);
    else
        dspFftBitReverse_L0(src, dst, 1 << order, table);
}

/// The radix-4 butterfly as two radix-2 layers, which need no third power.
template <Direction direction, class V>
void twoLayerStep(float* data, ptrdiff_t quarter, Split<V> w, Split<V> wSquared) {
    Split<V> x[4];
    unroll<4>([&](auto j) { x[j] = Split<V>::load(data + 2 * j * quarter); });
    const auto even = Unscaled::butterfly(x[0], rotate<direction>(x[1], wSquared));
    const auto odd = Unscaled::butterfly(x[2], rotate<direction>(x[3], wSquared));
    assign(x[0], x[2], Unscaled::butterfly(even.sum, rotate<direction>(odd.sum, w)));
    assign(x[1], x[3], turnedButterfly<direction>(even.difference, rotate<direction>(odd.difference, w)));
    unroll<4>([&](auto k) { x[k].store(data + 2 * k * quarter); });
}

/// The table covers the first half of the positions; the second half lies an eighth of a turn further on.
template <class V, Direction direction>
[[gnu::flatten]] void lastOuterPass(float* data, ptrdiff_t quarter, const float* twiddles) {
    for (ptrdiff_t k = 0; k < quarter / 2; k += V::kLanes) {
        const auto w = Split<V>::load(twiddles + 4 * k);
        const auto wSquared = Split<V>::load(twiddles + 4 * k + 2 * V::kLanes);
        twoLayerStep<direction>(data + 2 * k, quarter, w, wSquared);
        twoLayerStep<direction>(data + 2 * k + quarter, quarter, turnByEighth<Direction::forward>(w),
                                Split<V>{wSquared.im, V::zero() - wSquared.re});
    }
}

/// One stage on a block of columns. Returns the twiddles that follow its own.
template <class V, Direction direction>
const float* outerPass(float* data, int32_t quarter, int32_t blocks, const float* twiddles) {
    if (blocks == 1) {
        lastOuterPass<V, direction>(data, quarter, twiddles);
        return twiddles + 2 * quarter;
    }
    radix4Pass<V, direction>(data, twiddles, quarter, blocks);
    return twiddles + kTwiddleFloats * quarter;
}

template <class Level, Direction direction>
void scaleIfAsked(const Record& record, float* data, int32_t order) {
    if (isScaled<direction>(record))
        Level::scale(record.scale, data, 2 << order);
}

/// Transforms bit-reversed data of any order beyond the small kernels'. Only depth 0 returns to interleaved values.
template <class Level, Direction direction>
void transformReversed(const Record& record, float* data, int32_t order, int32_t depth, float* work) {
    using V = typename Level::Vector;
    const Layout layout = depth == 0 ? Layout::interleaved : Layout::grouped;
    if (order <= Level::kPlan.lastCoreOrder) {
        Level::coreInPlace[direction](data, 1 << order, record.coreTwiddles.alwaysIn(&record), work, layout);
        scaleIfAsked<Level, direction>(record, data, order);
        return;
    }

    const int32_t split = dspFftSplitTable(Level::kPlan, order);
    const int32_t rows = 1 << split, rowLength = 1 << (order - split);
    for (ptrdiff_t row = 0; row < rows; ++row)
        transformReversed<Level, direction>(record, data + 2 * row * rowLength, order - split, depth + 1, work);

    const int32_t columns = 1 << (dspFftBlockWorkTable(Level::kPlan, order) - split);
    const float* twiddles = record.outerTwiddles[depth].alwaysIn(&record);
    for (ptrdiff_t column = 0; column < rowLength; column += columns) {
        gatherTile<V>(data + 2 * column, work, rowLength, rows, columns);
        for (int32_t quarter = columns, blocks = rows / 4; blocks > 0; quarter *= 4, blocks /= 4)
            twiddles = outerPass<V, direction>(work, quarter, blocks, twiddles);
        scatterTile<V>(data + 2 * column, work, rowLength, rows, columns, layout);
    }
}

/// The blocked path of a whole transform, from the input in natural order.
template <class Level, Direction direction>
void blockedTransform(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    reverseBits<Level>(record, src, dst, order, work);
    transformReversed<Level, direction>(record, dst, order, 0, work);
}

} // namespace
} // namespace dsp::fft
