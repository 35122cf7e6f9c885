// The small kernels: whole transforms of up to 64 points in straight-line code, with constant twiddles.
//
// Each reads all of its input before it writes, so all work in place. A scaled kernel is the same template with one
// more argument, the factor.
#pragma once

#include "kernels/fft/butterflies.h"
#include "kernels/fft/sine.h"

namespace dsp::fft {
namespace {

/// One float with the arithmetic of the vector types.
template <Fusion fusion>
struct Float1 {
    float v;

    static Float1 broadcast(float value) { return {value}; }
    static Float1 load(const float* src) { return {loadFloat(src)}; }
    void store(float* dst) const { storeFloat(v, dst); }

    friend Float1 operator+(Float1 a, Float1 b) { return {a.v + b.v}; }
    friend Float1 operator-(Float1 a, Float1 b) { return {a.v - b.v}; }
    friend Float1 operator*(Float1 a, Float1 b) { return {a.v * b.v}; }
    friend Float1 operator-(Float1 a) { return {-a.v}; }
    friend Float1 mulSub(Float1 a, Float1 b, Float1 c) { return mulAdd(a, b, -c); }

    // A fused sum rounds a * b + c once, a separate one rounds the product and then the sum, so
    // the two can differ in the last bit. mulSub comes through here and follows the same choice.
    friend Float1 mulAdd(Float1 a, Float1 b, Float1 c) {
        if constexpr (fusion == Fusion::fused)
            return {__builtin_fmaf(a.v, b.v, c.v)};
        return a * b + c;
    }
};

// Turns the optional last argument of a kernel into a policy object. An empty pack yields
// Unscaled, so a kernel without a factor has no multiplication by one in it.
template <class Scaled, class... Factor>
auto scalingBy(Factor... factor) {
    if constexpr (sizeof...(factor) == 0)
        return Unscaled{};
    else
        return Scaled{factor...};
}

// Real transforms, to and from a PackedSpectrum. The even bins are a real transform of half the size. The bins
// 4m + 1 are a complex one of a quarter of the size, and the bins 4m + 3 are their conjugates.

template <Direction direction, int32_t k, int32_t order, class S>
Split<S> rotateByConstant(Split<S> z) {
    // No turn and an eighth of a turn avoid the general complex product; for order 4 the eighth is
    // k = 2, as 8 * 2 = 16. The constant is the forward twiddle in both directions, and rotate is
    // told the direction.
    constexpr DspComplex w = twiddle(dspFftSineTable1024, k, order);
    if constexpr (k == 0)
        return z;
    else if constexpr (8 * k == 1 << order)
        return turnByEighth<direction>(z);
    else
        return rotate<direction>(z, Split<S>{{w.re}, {w.im}});
}

// Takes sums and differences of samples half a length apart. The sums recurse for the even bins.
// The differences, paired as d[n] - i d[n + quarter] and turned by n / 2^order, go through a
// complex transform for the bins 4m + 1. For {1, 2, 3, 4} the sums {4, 6} give 10 and -2, the
// differences {-2, -2} give bin 1 = -2 + 2i, and x ends as {10, -2, -2, 2}.
template <int32_t order, class S, class Scaling>
void forwardRealDft(S (&x)[1 << order], Scaling scaling) {
    constexpr int32_t half = 1 << (order - 1), quarter = half / 2;
    S even[half], d[half];
    unroll<half>([&](auto n) { assign(even[n], d[n], scaling.butterfly(x[n], x[n + half])); });
    if constexpr (order == 1) {
        assign(x[0], x[1], {even[0], d[0]});
    } else {
        Split<S> odd[quarter];
        unroll<quarter>([&](auto n) {
            odd[n] = rotateByConstant<Direction::forward, n, order>(Split<S>{d[n], -d[n + quarter]});
        });
        // The first butterfly has already applied the factor to both halves; passing it on here
        // would scale the even bins twice.
        forwardRealDft<order - 1>(even, Unscaled{});
        if constexpr (quarter > 1)
            dft<Direction::forward>(odd);
        else
            odd[0].im = S{0} + odd[0].im; // no negative zero
        unroll<quarter>([&](auto m) {
            assign(x[4 * m], x[4 * m + 1], {even[2 * m], even[2 * m + 1]});
            // Bin b is kept at x[2b] and x[2b + 1]. A bin above half is stored as the conjugate at
            // its mirror image: of 8 points, m = 1 gives bin 5, which goes to 16 - 10 = 6 as bin
            // 3. Subtracting from zero instead of negating keeps a zero imaginary part positive.
            if constexpr (constexpr int32_t bin = 4 * m + 1; bin < half)
                assign(x[2 * bin], x[2 * bin + 1], {odd[m].re, odd[m].im});
            else
                assign(x[4 * half - 2 * bin], x[4 * half - 2 * bin + 1], {odd[m].re, S{0} - odd[m].im});
        });
    }
}

// Undoes the forward steps from last to first without dividing, so a round trip multiplies by
// 2^order: {10, -2, -2, 2} becomes {4, 8, 12, 16}. Both sub-transforms take the factor once, and
// the final butterflies must stay unscaled.
template <int32_t order, class S, class Scaling>
void inverseRealDft(S (&x)[1 << order], Scaling scaling) {
    if constexpr (order == 1) {
        dft<Direction::inverse>(x, scaling);
    } else {
        constexpr int32_t half = 1 << (order - 1), quarter = half / 2;
        S even[half];
        Split<S> odd[quarter];
        unroll<quarter>([&](auto m) {
            assign(even[2 * m], even[2 * m + 1], {x[4 * m], x[4 * m + 1]});
            if constexpr (constexpr int32_t bin = 4 * m + 1; bin < half)
                odd[m] = {x[2 * bin], x[2 * bin + 1]};
            else
                odd[m] = {x[4 * half - 2 * bin], -x[4 * half - 2 * bin + 1]};
        });
        inverseRealDft<order - 1>(even, scaling);
        if constexpr (quarter > 1)
            dft<Direction::inverse>(odd, scaling);
        else
            odd[0] = scaling.apply(odd[0]);
        // The bins 4m + 3 contribute the conjugate of z, hence twice the real part. A quarter of
        // the length later z is multiplied by i, whose real part is -im, so there the sum belongs
        // to the later sample and the difference to the earlier one.
        unroll<quarter>([&](auto n) {
            const Split<S> z = rotateByConstant<Direction::inverse, n, order>(odd[n]);
            assign(x[n], x[n + half], Unscaled::butterfly(even[n], z.re + z.re));
            assign(x[n + quarter + half], x[n + quarter], Unscaled::butterfly(even[n + quarter], z.im + z.im));
        });
    }
}

template <Fusion fusion, Direction direction, int32_t order, class... Factor>
[[gnu::flatten]] void realKernel(const float* src, float* dst, Factor... factor) {
    const auto scaling = scalingBy<ScaledResults>(factor...);
    Float1<fusion> x[1 << order];
    unroll<1 << order>([&](auto n) { x[n] = Float1<fusion>::load(src + n); });
    if constexpr (order == 0)
        x[0] = scaling.apply(x[0]);
    else if constexpr (direction == Direction::forward)
        forwardRealDft<order>(x, scaling);
    else
        inverseRealDft<order>(x, scaling);
    unroll<1 << order>([&](auto n) { x[n].store(dst + n); });
}

// Complex transforms.

/// Up to four points, one to a vector.
template <class Quad, Direction direction, int32_t points, class Scaling>
void complexDftSingly(const float* src, float* dst, Scaling scaling) {
    Quad x[points];
    unroll<points>([&](auto n) { x[n] = loadPair<Quad>(src + 2 * n); });
    if constexpr (points > 1)
        dft<direction>(x);
    unroll<points>([&](auto n) { storePair(scaling.apply(x[n]), dst + 2 * n); });
}

/// Eight points: the even ones in the first pair of each vector, the odd ones in the second.
template <class Quad, Direction direction, class Scaling>
void complexDft8(const float* src, float* dst, Scaling scaling) {
    Quad x[4];
    unroll<4>([&](auto n) { x[n] = Quad::load(src + 4 * n); });
    dft<direction>(x);
    // After the column pass x[k] is (E[k], O[k]), bin k of the even and of the odd points. The
    // exchange leaves (E0, E2), (E1, E3), (O0, O2) and (O1, O3), so a single eighth turn of x[3]
    // serves both odd bins in it.
    transposePairs(x[0], x[2]);
    transposePairs(x[1], x[3]);
    x[3] = turnByEighth<direction>(x[3]);
    unroll<2>([&](auto k) {
        // Bin k in the first pair and bin k + 2, whose twiddle is a quarter turn further, in the second.
        const auto plain = Unscaled::butterfly(x[k], x[k + 2]);
        const auto turned = turnedButterfly<direction>(x[k], x[k + 2]);
        x[k] = pick<0, 1, 2, 3>(plain.sum, turned.sum);
        x[k + 2] = pick<0, 1, 2, 3>(plain.difference, turned.difference);
    });
    // The vectors now hold bins (0, 2), (1, 3), (4, 6) and (5, 7); this brings them into rising
    // order for the stores.
    transposePairs(x[0], x[1]);
    transposePairs(x[2], x[3]);
    unroll<4>([&](auto n) { scaling.apply(x[n]).store(dst + 4 * n); });
}

/// The twiddles of one vector of interleaved values: (cos, cos) and (sin, -sin) for each.
template <int32_t lanes>
struct TwiddleRow {
    alignas(4 * lanes) float cosines[lanes]{}, sines[lanes]{};

    consteval TwiddleRow(int32_t order, int32_t row, int32_t firstColumn) {
        for (int32_t lane = 0; lane < lanes; lane += 2) {
            // twiddle covers three quarters of a turn, and 64 points go past that: row 7, column 7
            // gives k = 49. Taking off half a turn leaves 17, and the change of sign makes up for
            // it.
            const int32_t k = row * (firstColumn + lane / 2), halfTurn = 1 << (order - 1);
            const DspComplex w = twiddle(dspFftSineTable1024, k % halfTurn, order);
            const DspComplex turned = k < halfTurn ? w : DspComplex{0 - w.re, 0 - w.im};
            cosines[lane] = cosines[lane + 1] = turned.re;
            sines[lane] = 0 - turned.im;
            sines[lane + 1] = turned.im;
        }
    }
};

template <Direction direction, int32_t order, int32_t row, int32_t firstColumn, class V>
V rotateRow(V z) {
    static constexpr TwiddleRow<V::kLanes> twiddles(order, row, firstColumn);
    // The swapped value times the sines is the cross part of the complex product. Adding it
    // multiplies by the twiddle, subtracting it by the conjugate, so one table serves both
    // directions.
    const V cosines = V::loadAligned(twiddles.cosines), cross = swapInPairs(z) * V::loadAligned(twiddles.sines);
    if constexpr (row == 0)
        return z;
    return direction == Direction::forward ? mulAdd(z, cosines, cross) : mulSub(z, cosines, cross);
}

/// 16 to 64 points as a matrix: transforms down the columns, twiddles, a transposition, and `finish` along the rows.
template <class V, Direction direction, int32_t order, class First, class Finish>
void complexDftAsMatrix(const float* src, float* dst, First first, Finish finish) {
    // Point row * columns + column goes in, bin k * rows + row comes out. With eight lanes, 32
    // points are 4 rows by 8 columns, handled in two blocks of four columns. The first loop must
    // finish before the second starts, because it still reads src.
    constexpr int32_t rows = order == 6 ? 8 : 4, columns = (1 << order) / rows, width = V::kLanes / 2;
    V transposed[rows / width][columns];
    unroll<columns / width>([&](auto block) {
        constexpr int32_t column = block * width;
        V x[rows];
        unroll<rows>([&](auto row) { x[row] = V::load(src + 2 * (row * columns + column)); });
        dft<direction>(x, first);
        unroll<rows>([&](auto row) { x[row] = rotateRow<direction, order, row, column>(x[row]); });
        unroll<rows / width>([&](auto square) { transposeSquareOfPairs(x + square * width); });
        unroll<rows>([&](auto row) { transposed[row / width][column + row % width] = x[row]; });
    });
    unroll<rows / width>([&](auto block) {
        finish(transposed[block]);
        unroll<columns>([&](auto k) { transposed[block][k].store(dst + 2 * (k * rows + block * width)); });
    });
}

template <class Level, Direction direction, int32_t order, class... Factor>
[[gnu::flatten]] void complexKernel(const float* src, float* dst, Factor... factor) {
    using V = typename Level::Vector;
    [[maybe_unused]] const auto ofResults = scalingBy<ScaledResults>(factor...);
    [[maybe_unused]] const auto ofOperands = scalingBy<ScaledOperands>(factor...);
    if constexpr (order <= 2) {
        complexDftSingly<typename Level::Quad, direction, 1 << order>(src, dst, ofResults);
    } else if constexpr (order == 3) {
        complexDft8<typename Level::Quad, direction>(src, dst, ofResults);
    } else if constexpr (V::kLanes == 8 && order >= 5) {
        complexDftAsMatrix<V, direction, order>(src, dst, ofOperands, [](auto& x) { dft<direction>(x); });
    } else if constexpr (V::kLanes == 4 && order == 4) {
        complexDftAsMatrix<V, direction, order>(src, dst, Unscaled{},
                                                [&](auto& x) { dft4<direction>(x, Unscaled{}, ofOperands); });
    } else {
        complexDftAsMatrix<V, direction, order>(src, dst, Unscaled{}, [&](auto& x) {
            dft<direction>(x);
            // With four rows, (1 << order) / 4 is the number of columns and so the length of x; a
            // length split into eight rows would need another count.
            unroll<(1 << order) / 4>([&](auto k) { x[k] = ofResults.apply(x[k]); });
        });
    }
}

} // namespace
} // namespace dsp::fft
