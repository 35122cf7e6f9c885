// Bit reversal of arrays of 4-, 8- and 16-byte elements. Values move as bit patterns; nothing beyond SSE2 would help.
#include "kernels/fft/butterflies.h"
#include "kernels/fft/members.h"

namespace dsp::fft {
namespace {

using Quad = Sse::Quad;

/// `edge` neighbours from each of the `edge` equal parts of an array whose elements are `width` floats. Bit reversal
/// transposes such a square, with its rows and columns in reversed order, and moves it to the reversed offset.
template <int32_t width, int32_t edge>
class Square {
public:
    // Loads the square already transposed: the element at (row, column) ends in
    // rows_[column][row], from where store puts it at its reversed index. With n = 64 and edge 4,
    // index 36 is row 1, column 0 of the square at offset 4. Stored at offset 8, it becomes row 0,
    // column 1, which is index 9; 100100 reversed is 001001.
    Square(const void* array, ptrdiff_t n, ptrdiff_t offset) {
        unroll<edge>([&](auto row) {
            const float* src = static_cast<const float*>(array) + rowStart(n, offset, row);
            if constexpr (kRowFloats == 2)
                rows_[row][0] = loadPair<Quad>(src);
            else
                unroll<kRowQuads>([&](auto i) { rows_[row][i] = Quad::load(src + 4 * i); });
        });
        transpose();
    }

    // Writes the rows in the same reversed order as they were read. For a bit reversal the offset
    // has to be the reversal of the one loaded from.
    void store(void* array, ptrdiff_t n, ptrdiff_t offset) const {
        unroll<edge>([&](auto row) {
            float* dst = static_cast<float*>(array) + rowStart(n, offset, row);
            if constexpr (kRowFloats == 2)
                storePair(rows_[row][0], dst);
            else
                unroll<kRowQuads>([&](auto i) { rows_[row][i].store(dst + 4 * i); });
        });
    }

private:
    static constexpr int32_t kRowFloats = width * edge;
    // Rounded up, so that a row of two floats still has a quad, of which only one pair counts.
    static constexpr int32_t kRowQuads = (kRowFloats + 3) / 4;

    // In floats: with width 2, edge 4 and n = 64, row 1 at offset 4 starts at 2 * (2 * 16 + 4) =
    // 72.
    static ptrdiff_t rowStart(size_t n, ptrdiff_t offset, int32_t row) {
        return width * (reversed(row, edge) * static_cast<ptrdiff_t>(n / edge) + offset);
    }

    void transpose() {
        if constexpr (kRowFloats == 2) {
            const Quad columns = zipLow(rows_[0][0], rows_[1][0]);
            assign(rows_[0][0], rows_[1][0], {columns, pick<2, 3, 2, 3>(columns, columns)});
        } else if constexpr (width == 1) {
            transposeFloats(rows_[0][0], rows_[1][0], rows_[2][0], rows_[3][0]);
        } else {
            // Pairs are transposed within each block, then whole blocks trade places across the
            // diagonal. An element of four floats fills a block by itself, so only the second step
            // applies to it.
            if constexpr (width == 2)
                unroll<kRowQuads * kRowQuads>([&](auto i) { transposeBlock(i / kRowQuads, i % kRowQuads); });
            unroll<kRowQuads * kRowQuads>([&](auto i) { swapBlocks(i / kRowQuads, i % kRowQuads); });
        }
    }

    // A block is a square that is one quad wide.

    void transposeBlock(int32_t row, int32_t column) {
        transposePairs(rows_[2 * row][column], rows_[2 * row + 1][column]);
    }

    void swapBlocks(int32_t row, int32_t column) {
        constexpr int32_t height = 4 / width;
        // Each exchange starts from above the diagonal only; starting it from both sides would
        // undo it.
        if (row < column)
            unroll<height>(
                [&](auto i) { std::swap(rows_[height * row + i][column], rows_[height * column + i][row]); });
    }

    Quad rows_[edge][kRowQuads];
};

template <class Squares>
void moveSquare(const void* src, void* dst, int32_t n, ptrdiff_t from, ptrdiff_t to) {
    Squares(src, n, from).store(dst, n, to);
}

/// `src` may be `dst`.
template <class Squares>
void exchangeSquares(const void* src, void* dst, int32_t n, ptrdiff_t a, ptrdiff_t b) {
    // Loaded before the move, which in place overwrites the square at a.
    const Squares first(src, n, a);
    moveSquare<Squares>(src, dst, n, b, a);
    first.store(dst, n, b);
}

// The list holds doubled offsets: pairs to exchange up to a 0, then the offsets that stay, up to
// another 0. For n = 16 the list 4, 8, 0, 12, 0 exchanges the squares at 2 and 4 and reverses
// those at 0 and 6 within themselves.
template <int32_t width>
[[gnu::flatten]] void reverseByPairs(const void* src, void* dst, int32_t n, const int32_t* list) {
    using Squares = Square<width, 2>;
    // One or two elements are their own reversal, so a copy is enough; the arrays may be the same.
    if (n < 4) {
        std::memmove(dst, src, n * width * sizeof(float));
        return;
    }
    for (; *list != 0; list += 2)
        exchangeSquares<Squares>(src, dst, n, list[0] >> 1, list[1] >> 1);
    // The 0 that ends the pairs is also the first offset that is its own reversal.
    do {
        moveSquare<Squares>(src, dst, n, *list >> 1, *list >> 1);
    } while (*++list != 0);
}

template <int32_t width>
[[gnu::flatten]] void reverseByTable(const void* src, void* dst, int32_t n, const int32_t* table) {
    using Squares = Square<width, 4>;
    constexpr int32_t kListOfEight[]{0, 4, 0};
    // A square of edge 4 needs four neighbours in each quarter, hence n of at least 16. Eight
    // elements go as two squares of edge 2, at offsets 0 and 2.
    if (n == 8)
        return reverseByPairs<width>(src, dst, n, kListOfEight);
    for (int32_t offset = 0; offset < n / 4; offset += 4) {
        const int32_t partner = table[offset / 4] >> 1;
        // Between two arrays, each target square is filled once from its partner. In place, a pair
        // is exchanged at its smaller offset and skipped at the larger, where a second exchange
        // would undo the first.
        if (src != dst || partner == offset)
            moveSquare<Squares>(src, dst, n, partner, offset);
        else if (partner > offset)
            exchangeSquares<Squares>(src, dst, n, offset, partner);
    }
}

template <Permutation& permute>
void inPlace(void* data, int32_t n, const int32_t* table) {
    permute(data, data, n, table);
}

} // namespace

InPlacePermutation* const dspFftBitReverseInPlace_L0 = inPlace<reverseByTable<2>>;
InPlacePermutation* const dspFftBitReverseInPlaceF32_L0 = inPlace<reverseByTable<1>>;
InPlacePermutation* const dspFftBitReverseInPlaceC64_L0 = inPlace<reverseByTable<4>>;
Permutation* const dspFftBitReverse_L0 = reverseByTable<2>;
Permutation* const dspFftBitReverseF32_L0 = reverseByTable<1>;
Permutation* const dspFftBitReverseC64_L0 = reverseByTable<4>;

// These take a list in the form reverseByPairs reads, not the table of the functions above.
InPlacePermutation* const dspFftBitReverseTile_L0 = inPlace<reverseByPairs<2>>;
InPlacePermutation* const dspFftBitReverseSwapPairsW4_L0 = inPlace<reverseByPairs<1>>;
InPlacePermutation* const dspFftBitReverseSwapPairsW16_L0 = inPlace<reverseByPairs<4>>;
Permutation* const dspFftBitReverseCopyPairsW4_L0 = reverseByPairs<1>;
Permutation* const dspFftBitReverseCopyPairsW8_L0 = reverseByPairs<2>;

} // namespace dsp::fft
