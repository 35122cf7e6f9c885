// The stages of a decimation in time, each as one pass over an array.
//
// A first stage turns interleaved input into grouped transforms of 4 or 8 points. Every later stage joins the
// transforms in the four quarters of a block, which bit reversal has left in the order 0, 2, 1, 3.
#pragma once

#include "kernels/fft/arrays.h"

namespace dsp::fft {
namespace {

/// Transforms `x`, whose pairs are separate transforms, and stores each as a run of `radix` grouped values: the two
/// of a quad `pairStride` floats apart, those of the next quad `quadStride` floats further on.
template <class Level, Direction direction, class V, int32_t radix>
void transformAndGroup(V (&x)[radix], float* out, ptrdiff_t pairStride, ptrdiff_t quadStride) {
    dft<direction>(x, Unscaled{}, Level::kCoreRootHalf);
    unroll<radix / 4>([&](auto i) { transposeFloats(x[4 * i], x[4 * i + 1], x[4 * i + 2], x[4 * i + 3]); });
    unroll<2>([&](auto pair) {
        float* run = out + pair * pairStride;
        const V* parts = x + 2 * pair; // real and imaginary parts of the first four bins; at 4 and 5, of the others
        if constexpr (radix == 8 && V::kLanes == 8) {
            storeQuadsSideBySide(parts[0], parts[4], run, quadStride);
            storeQuadsSideBySide(parts[1], parts[5], run + 8, quadStride);
        } else {
            unroll<radix / 4>(
                [&](auto i) { storeQuadsSideBySide(parts[4 * i], parts[4 * i + 1], run + 8 * i, quadStride); });
        }
    });
}

/// The first stage from input in natural order. Seen as eight rows, the input gives `columns` neighbours of each row
/// to a step, which writes runs of eight values: with eight columns, whole cache lines on both sides.
template <class Level, Direction direction, int32_t radix, int32_t columns, class Source>
[[gnu::flatten]] void permutingFirstPass(Source src, float* out, const int32_t* bitReverseTable, ptrdiff_t n) {
    using V = typename Level::Vector;
    constexpr int32_t width = V::kLanes / 2;
    for (ptrdiff_t step = 0; step < n / (8 * columns); ++step) {
        const ptrdiff_t firstColumn = bitReverseTable[step] >> 2;
        unroll<columns / width>([&](auto vector) {
            constexpr int32_t column = vector * width, outRow = reversed(column, columns);
            unroll<8 / radix>([&](auto half) {
                V x[radix];
                unroll<radix>([&](auto j) {
                    x[j] = src.template load<V>(firstColumn + column + (half + j * (8 / radix)) * (n >> 3));
                });
                float* run = out + 2 * (8 * step + 4 * half + outRow * (8 / columns) * (n >> 3));
                transformAndGroup<Level, direction>(x, run, n, n >> 1);
            });
        });
    }
}

/// The first stage from input in bit-reversed order. `out` may be the source.
template <class Level, Direction direction, int32_t radix, class Source>
[[gnu::flatten]] void firstPass(Source src, float* out, ptrdiff_t n) {
    using V = typename Level::Vector;
    for (ptrdiff_t first = 0; first < n; first += radix * V::kLanes / 2) {
        V x[radix];
        unroll<radix / 2>([&](auto i) {
            constexpr int32_t j = reversed(2 * i, radix);
            x[j] = src.template loadNeighbours<V>(first + 2 * i, 2 * radix);
            x[j + radix / 2] = src.template loadNeighbours<V>(first + radix + 2 * i, 2 * radix);
            transposePairs(x[j], x[j + radix / 2]);
        });
        transformAndGroup<Level, direction>(x, out + 2 * first, 2 * radix, 4 * radix);
    }
}

/// The floats of twiddles that a radix-4 stage reads for each position of a quarter.
constexpr int32_t kTwiddleFloats = 6;

template <class V>
struct Twiddles {
    Split<V> powers[3];

    static Twiddles load(const float* group) {
        return {{Split<V>::load(group), Split<V>::load(group + 2 * V::kLanes), Split<V>::load(group + 4 * V::kLanes)}};
    }
};

/// `x` holds the transforms of the samples 4t, 4t + 1, 4t + 2 and 4t + 3 at the twiddles' positions.
template <Direction direction, class V>
void radix4Butterfly(Split<V> (&x)[4], const Twiddles<V>& twiddles) {
    unroll<3>([&](auto i) { x[i + 1] = rotate<direction>(x[i + 1], twiddles.powers[i]); });
    dft4<direction>(x);
}

enum class Quarters { bitReversed, natural };

/// One butterfly of a block of four quarters.
template <Direction direction, Quarters quarters = Quarters::bitReversed, class V, class Destination>
void radix4Step(const float* src, Destination dst, ptrdiff_t position, ptrdiff_t quarter, const Twiddles<V>& twiddles) {
    Split<V> x[4];
    unroll<4>([&](auto j) {
        x[j] = Split<V>::load(src + 2 * (position + (quarters == Quarters::natural ? j : reversed(j, 4)) * quarter));
    });
    radix4Butterfly<direction>(x, twiddles);
    unroll<4>([&](auto k) { dst.store(position + k * quarter, x[k]); });
}

/// The first `count` positions of one block.
template <class V, Direction direction, Quarters quarters = Quarters::bitReversed, class Destination>
[[gnu::flatten]] void radix4Block(const float* src, Destination dst, ptrdiff_t quarter, ptrdiff_t count,
                                  const float* twiddles) {
    for (ptrdiff_t k = 0; k < count; k += V::kLanes)
        radix4Step<direction, quarters>(src, dst, k, quarter, Twiddles<V>::load(twiddles + kTwiddleFloats * k));
}

template <class V, Direction direction>
[[gnu::flatten, gnu::noinline]] void radix4Pass(float* data, const float* twiddles, int32_t quarter, int32_t blocks) {
    for (int32_t block = 0; block < blocks; ++block, data += 8 * ptrdiff_t{quarter})
        radix4Block<V, direction>(data, Grouped{data}, quarter, quarter, twiddles);
}

/// The stage whose quarters are one vector each, so that all blocks share one set of twiddles.
template <class V, Direction direction>
[[gnu::flatten]] void leafPass(float* data, const float* twiddles, int32_t n) {
    const auto shared = Twiddles<V>::load(twiddles);
    for (ptrdiff_t first = 0; first + 4 * V::kLanes <= n; first += 4 * V::kLanes)
        radix4Step<direction>(data, Grouped{data}, first, V::kLanes, shared);
}

/// The stage from 4 to 16 points with eight lanes: a block in each quad, from groups of four to groups of eight.
template <class V, Direction direction>
[[gnu::flatten]] void twoBlockLeafPass(float* data, const float* twiddles, int32_t n) {
    constexpr int32_t blockFloats = 32;
    const auto loadGroups = [](const float* group, ptrdiff_t stride) {
        return Split<V>{loadQuads<V>(group, stride), loadQuads<V>(group + 4, stride)};
    };
    const Twiddles<V> shared{{loadGroups(twiddles, 0), loadGroups(twiddles + 8, 0), loadGroups(twiddles + 16, 0)}};
    for (int32_t step = 0; step < n / 32; ++step, data += 2 * blockFloats) {
        Split<V> x[4];
        unroll<4>([&](auto j) { x[j] = loadGroups(data + 8 * reversed(j, 4), blockFloats); });
        radix4Butterfly<direction>(x, shared);
        unroll<2>([&](auto half) {
            storeQuadsSideBySide(x[2 * half].re, x[2 * half + 1].re, data + 16 * half, blockFloats);
            storeQuadsSideBySide(x[2 * half].im, x[2 * half + 1].im, data + 16 * half + 8, blockFloats);
        });
    }
}

/// Joins the two halves of an array.
template <class V, Direction direction, class Destination>
[[gnu::flatten]] void radix2Pass(const float* src, Destination dst, ptrdiff_t half, const float* twiddles) {
    for (ptrdiff_t k = 0; k < half; k += V::kLanes) {
        const auto even = Split<V>::load(src + 2 * k);
        const auto odd = rotate<direction>(Split<V>::load(src + 2 * (k + half)), Split<V>::load(twiddles + 2 * k));
        dst.store(k, even + odd);
        dst.store(k + half, even - odd);
    }
}

} // namespace
} // namespace dsp::fft
