// The complex transform of every order: a fixed kernel, the core passes, or the blocked path.
#pragma once

#include "kernels/fft/kernels.h"

#include <cstring>

namespace dsp::fft {
namespace {

// Transforms 2^order complex values by one of three routes, which complexTransform chooses by
// order. The core route gathers leaves in bit-reversed order into the work buffer and combines
// them into dst. The blocked route reverses the bits into dst, then transforms rows recursively
// and joins them in narrow blocks of columns. On these two routes the last store leaves
// interleaved values, and any scaling comes after it.
template <class V, Direction direction>
void coreTransform(const float* src, float* dst, int32_t length, const float* twiddles, const int32_t* bitReverse,
                   float* work) {
    const int32_t order = __builtin_ctz(length);
    const auto leaves = leafLength(order) == 4 ? gatherLeaves<V, direction, 4> : gatherLeaves<V, direction, 8>;
    leaves(src, work, length, bitReverse);
    // combineAll is given work and not src, so src is used up before dst is written and the two
    // may be one array. It is given no direction either: the leaves and this store must agree on
    // it.
    combineAll<V>(work, dst, order, twiddles, [](Quad<V> quad, float* to) { storeInterleaved<direction>(quad, to); });
}

/// Swaps tiles of 64 rows by 64 values through the work buffer, so that memory is always walked along rows.
/// The smallest blocked order has room for narrower tiles only.
template <int32_t bits>
void bitReverseByTiles(const float* src, float* dst, int32_t order, float* work) {
    constexpr int32_t side = 1 << bits;
    using Tile = float[side][2 * side];
    // Counted in floats. An index splits into row, tile and column, with `bits` bits each for row
    // and column, so order must be at least 2 * bits.
    const intptr_t rowStride = intptr_t{2} << (order - bits);
    int32_t reversed[side];
    for (int32_t i = 0; i < side; ++i)
        reversed[i] = reverseBits(i, bits);

    // With bits = 2 and order = 6, index 27 is row 1, tile 2, column 3. It is gathered into tile
    // row 2 and scattered to row 3, tile 1, place 2: index 54, which is 27 reversed in six bits.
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
        // Both tiles are read before either is written, so src may equal dst. With three tile
        // bits, 1 and 4 change places, while 2 is its own partner and is written twice with the
        // same values.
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
        // With 16 rows this loop runs once, at quarter = width, and the half table serves the last
        // stage at blockFloats / 4. The number of rows must be a power of four for the steps to
        // end there. The twiddle pointer runs on from block to block, as the factors differ by
        // column.
        for (intptr_t quarter = width; 4 * quarter < blockFloats; quarter *= 4)
            twiddles = combineStage<V>(work, work, blockFloats, quarter, twiddles, kStoreQuads);
        twiddles = combineFromHalfTable<V>(work, blockFloats / 4, twiddles);
        // Each step loads eight floats from an aligned address, so work must be aligned and width
        // a multiple of 8.
        for (int32_t row = 0; row < rows; ++row)
            for (intptr_t at = 0; at < width; at += 8)
                store(Quad<V>::loadAligned(work + row * width + at), block + row * rowFloats + at);
    }
}

/// Transforms bit-reversed values in place. Only the outermost split leaves them interleaved.
template <class V, Direction direction>
void blockedLevel(const Record& record, float* data, int32_t order, int32_t depth, float* work) {
    // complexTransform sends only larger orders here, so the recursion ends below depth 0, where
    // the next join expects quads.
    if (order <= kLargestCoreOrder) {
        (leafLength(order) == 4 ? leavesInPlace<V, direction, 4> : leavesInPlace<V, direction, 8>)(data, 1 << order);
        return combineAll<V>(data, data, order, record.coreTwiddles.in(&record), kStoreQuads);
    }
    const int32_t rowOrder = order - dspFftSplitTable(order);
    // The rows use work too, so they must be finished before outerStages fills it. Rows of one
    // depth have the same order and share that depth's table.
    for (intptr_t row = 0; row < 1 << (order - rowOrder); ++row)
        blockedLevel<V, direction>(record, data + (2 * row << rowOrder), rowOrder, depth + 1, work);
    const float* twiddles = record.outerTwiddles[depth].in(&record);
    if (depth > 0)
        outerStages<V>(data, order, twiddles, work, kStoreQuads);
    else
        outerStages<V>(data, order, twiddles, work,
                       [](Quad<V> quad, float* to) { storeInterleaved<direction>(quad, to); });
}

template <class Level, Direction direction>
void applyScale(const Record& record, float* data, int32_t order) {
    // A value is two floats, so order 10 scales 2 << 10 = 2048 floats.
    if (isScaled<direction>(record))
        Level::scale(record.scale, data, 2 << order);
}

template <class Level, Direction direction>
void blockedTransform(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    (order < kFirstTiledOrder ? bitReverseByTiles<kTileBits - 1> : bitReverseByTiles<kTileBits>)(src, dst, order, work);
    blockedLevel<typename Level::Quad, direction>(record, dst, order, 0, work);
    applyScale<Level, direction>(record, dst, order);
}

template <class Level, Direction direction>
void complexTransform(const Record& record, const float* src, float* dst, int32_t order, float* work) {
    // The kernels get no work buffer and skip applyScale; the record goes along with the call.
    if (order <= kLargestKernelOrder)
        return runKernel<Kind::complex, direction>(Level::kernels, record, src, dst, order);
    if (order > kLargestCoreOrder)
        return blockedTransform<Level, direction>(record, src, dst, order, work);
    coreTransform<typename Level::Quad, direction>(src, dst, 1 << order, record.coreTwiddles.in(&record),
                                                   record.bitReverseTable.in(&record), work);
    applyScale<Level, direction>(record, dst, order);
}

} // namespace
} // namespace dsp::fft
