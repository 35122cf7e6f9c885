// The unscaled complex transform of every order: a fixed kernel, the core passes, or the blocked path.
#pragma once

#include "kernels/fft/passes.h"

#include <cstring>

namespace dsp::fft {
namespace {

/// Radix 2 throughout, unrolled by the recursion. It needs no tables in the record.
template <Direction direction, int32_t order>
void fixedKernel(const float* src, intptr_t stride, DspComplex* dst) {
    if constexpr (order == 0) {
        dst[0] = {src[0], src[1]};
    } else {
        constexpr int32_t half = 1 << (order - 1);
        fixedKernel<direction, order - 1>(src, 2 * stride, dst);
        fixedKernel<direction, order - 1>(src + stride, 2 * stride, dst + half);
        for (int32_t k = 0; k < half; ++k) {
            const DspComplex w = dspFftSineTable1024.root(k, order), a = dst[k], b = dst[k + half];
            const float sine = direction == Direction::forward ? w.im : -w.im;
            const DspComplex turned{b.re * w.re - b.im * sine, b.re * sine + b.im * w.re};
            dst[k] = {a.re + turned.re, a.im + turned.im};
            dst[k + half] = {a.re - turned.re, a.im - turned.im};
        }
    }
}

template <Direction direction>
void smallTransform(const float* src, float* dst, int32_t order) {
    static constexpr void (*kernels[])(const float*, intptr_t, DspComplex*) = {
        fixedKernel<direction, 0>, fixedKernel<direction, 1>, fixedKernel<direction, 2>,
        fixedKernel<direction, 3>, fixedKernel<direction, 4>, fixedKernel<direction, 5>};
    DspComplex result[1 << kLargestKernelOrder];
    kernels[order](src, 2, result);
    std::memcpy(dst, result, sizeof(DspComplex) << order);
}

template <class V, Direction direction>
void coreTransform(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    const auto leaves = leafLength(order) == 4 ? gatherLeaves<V, direction, 4> : gatherLeaves<V, direction, 8>;
    leaves(src, work, 1 << order, record.bitReverseTable.in(&record));
    combineAll<V>(work, dst, order, record.coreTwiddles.in(&record),
                  [](Quad<V> quad, float* to) { storeInterleaved<direction>(quad, to); });
}

/// Swaps tiles of 64 rows by 64 values through the work buffer, so that memory is always walked along rows.
/// The smallest blocked order has room for narrower tiles only.
template <int32_t bits>
void bitReverseByTiles(const float* src, float* dst, int32_t order, float* work) {
    constexpr int32_t side = 1 << bits;
    using Tile = float[side][2 * side];
    const intptr_t rowStride = intptr_t{2} << (order - bits);
    int32_t reversed[side];
    for (int32_t i = 0; i < side; ++i)
        reversed[i] = reverseBits(i, bits);

    const auto gather = [&](int32_t tile, Tile& to) {
        for (int32_t row = 0; row < side; ++row)
            std::memcpy(to[reversed[row]], src + row * rowStride + 2 * side * tile, sizeof to[0]);
    };
    const auto scatter = [&](const Tile& from, int32_t tile) {
        for (int32_t column = 0; column < side; ++column) {
            float* to = dst + reversed[column] * rowStride + 2 * side * tile;
            for (int32_t row = 0; row < side; ++row)
                std::memcpy(to + 2 * row, &from[row][2 * column], sizeof(DspComplex));
        }
    };
    auto* tiles = reinterpret_cast<Tile*>(work);
    for (int32_t tile = 0; tile < 1 << (order - 2 * bits); ++tile) {
        if (const int32_t partner = reverseBits(tile, order - 2 * bits); partner >= tile) {
            gather(tile, tiles[0]);
            gather(partner, tiles[1]);
            scatter(tiles[0], partner);
            scatter(tiles[1], tile);
        }
    }
}

/// The stages that join the rows of a split, on one narrow block of columns at a time.
template <class V, class Store>
void outerStages(float* data, int32_t order, const float* twiddles, float* work, Store store) {
    const int32_t split = dspFftSplitTable(order), rows = 1 << split;
    const intptr_t rowFloats = 2 << (order - split), blockFloats = 2 << dspFftBlockWorkTable(order);
    const intptr_t width = blockFloats / rows;
    for (float* block = data; block != data + rowFloats; block += width) {
        for (int32_t row = 0; row < rows; ++row)
            std::memcpy(work + row * width, block + row * rowFloats, width * sizeof(float));
        for (intptr_t quarter = width; 4 * quarter < blockFloats; quarter *= 4)
            twiddles = combineStage<V>(work, work, blockFloats, quarter, twiddles, kStoreQuads);
        twiddles = combineFromHalfTable<V>(work, blockFloats / 4, twiddles);
        for (int32_t row = 0; row < rows; ++row)
            for (intptr_t at = 0; at < width; at += 8)
                store(Quad<V>::loadAligned(work + row * width + at), block + row * rowFloats + at);
    }
}

/// Transforms bit-reversed values in place. Only the outermost split leaves them interleaved.
template <class V, Direction direction>
void blockedLevel(const Record& record, float* data, int32_t order, int32_t depth, float* work) {
    if (order <= kLargestCoreOrder) {
        (leafLength(order) == 4 ? leavesInPlace<V, direction, 4> : leavesInPlace<V, direction, 8>)(data, 1 << order);
        return combineAll<V>(data, data, order, record.coreTwiddles.in(&record), kStoreQuads);
    }
    const int32_t rowOrder = order - dspFftSplitTable(order);
    for (intptr_t row = 0; row < 1 << (order - rowOrder); ++row)
        blockedLevel<V, direction>(record, data + (2 * row << rowOrder), rowOrder, depth + 1, work);
    const float* twiddles = record.outerTwiddles[depth].in(&record);
    if (depth > 0)
        outerStages<V>(data, order, twiddles, work, kStoreQuads);
    else
        outerStages<V>(data, order, twiddles, work,
                       [](Quad<V> quad, float* to) { storeInterleaved<direction>(quad, to); });
}

template <class V, Direction direction>
void complexTransform(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    if (order <= kLargestKernelOrder)
        return smallTransform<direction>(src, dst, order);
    if (order <= kLargestCoreOrder)
        return coreTransform<V, direction>(record, src, dst, order, work);
    (order < kFirstTiledOrder ? bitReverseByTiles<kTileBits - 1> : bitReverseByTiles<kTileBits>)(src, dst, order, work);
    blockedLevel<V, direction>(record, dst, order, 0, work);
}

} // namespace
} // namespace dsp::fft
