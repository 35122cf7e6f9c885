// The passes of a complex transform, decimating in time: a leaf pass of radix 4 or 8, then radix-4 stages.
//
// Between passes the values lie in quads, four real parts and then four imaginary parts, so that a butterfly needs
// no shuffles. An inverse transform is the forward one with real and imaginary parts exchanged on the way in and out.
#pragma once

#include "kernels/fft/record.h"
#include "kernels/simd/vectors.h"

namespace dsp::fft {
namespace {

enum class Direction { forward, inverse };

inline constexpr float kRootHalf = 0.70710678118654752f;

/// Four complex values.
template <class V>
struct Quad {
    V re, im;

    static Quad load(const float* src) { return {V::load(src), V::load(src + 4)}; }
    static Quad loadAligned(const float* src) { return {V::loadAligned(src), V::loadAligned(src + 4)}; }
    void store(float* dst) const {
        re.store(dst);
        im.store(dst + 4);
    }

    /// From and to two vectors of two interleaved values each.
    static Quad split(V low, V high) {
        return {{_mm_shuffle_ps(low.v, high.v, _MM_SHUFFLE(2, 0, 2, 0))},
                {_mm_shuffle_ps(low.v, high.v, _MM_SHUFFLE(3, 1, 3, 1))}};
    }
    V low() const { return {_mm_unpacklo_ps(re.v, im.v)}; }
    V high() const { return {_mm_unpackhi_ps(re.v, im.v)}; }

    template <Direction direction>
    Quad facing() const {
        return direction == Direction::forward ? *this : Quad{im, re};
    }

    Quad operator+(Quad b) const { return {re + b.re, im + b.im}; }
    Quad operator-(Quad b) const { return {re - b.re, im - b.im}; }
    Quad operator*(Quad b) const { return {negMulAdd(im, b.im, re * b.re), mulAdd(im, b.re, re * b.im)}; }
    Quad operator*(V factor) const { return {re * factor, im * factor}; }
    Quad plusITimes(Quad b) const { return {re - b.im, im + b.re}; }
    Quad minusITimes(Quad b) const { return {re + b.im, im - b.re}; }
    /// Times e^(-i pi/4), and times -i.
    Quad turnedAnEighth() const { return Quad{re + im, im - re} * V::broadcast(kRootHalf); }
    Quad turnedAQuarter() const { return {im, V::zero() - re}; }
};

template <Direction direction, class V>
Quad<V> loadInterleaved(const float* src) {
    return Quad<V>::split(V::load(src), V::load(src + 4)).template facing<direction>();
}

template <Direction direction, class V>
void storeInterleaved(Quad<V> quad, float* dst) {
    const Quad<V> values = quad.template facing<direction>();
    values.low().store(dst);
    values.high().store(dst + 4);
}

/// The four-point transform, in place and in natural order.
template <class Q>
[[gnu::always_inline]] inline void butterfly(Q& x0, Q& x1, Q& x2, Q& x3) {
    const Q evenSum = x0 + x2, evenDifference = x0 - x2, oddSum = x1 + x3, oddDifference = x1 - x3;
    x0 = evenSum + oddSum;
    x1 = evenDifference.minusITimes(oddDifference);
    x2 = evenSum - oddSum;
    x3 = evenDifference.plusITimes(oddDifference);
}

template <class Q>
[[gnu::always_inline]] inline void transpose(Q* x) {
    _MM_TRANSPOSE4_PS(x[0].re.v, x[1].re.v, x[2].re.v, x[3].re.v);
    _MM_TRANSPOSE4_PS(x[0].im.v, x[1].im.v, x[2].im.v, x[3].im.v);
}

/// Four transforms side by side, one to a lane; `blockOf(lane)` says where each result goes.
template <int32_t radix, class Q, class BlockOf>
[[gnu::always_inline]] inline void transformLeaves(Q (&x)[radix], BlockOf blockOf) {
    const auto storeLanes = [&](Q a, Q b, Q c, Q d, int32_t offset) __attribute__((always_inline)) {
        Q lanes[] = {a, b, c, d};
        transpose(lanes);
#pragma GCC unroll 4
        for (int32_t lane = 0; lane < 4; ++lane)
            lanes[lane].store(blockOf(lane) + offset);
    };
    if constexpr (radix == 4) {
        butterfly(x[0], x[1], x[2], x[3]);
        storeLanes(x[0], x[1], x[2], x[3], 0);
    } else {
        butterfly(x[0], x[2], x[4], x[6]);
        butterfly(x[1], x[3], x[5], x[7]);
        const Q odd1 = x[3].turnedAnEighth(), odd3 = x[7].turnedAnEighth();
        storeLanes(x[0] + x[1], x[2] + odd1, x[4].minusITimes(x[5]), x[6].minusITimes(odd3), 0);
        storeLanes(x[0] - x[1], x[2] - odd1, x[4].plusITimes(x[5]), x[6].plusITimes(odd3), 8);
    }
}

/// The leaf pass from natural order; it does the bit reversal on the way.
template <class V, Direction direction, int32_t radix>
void gatherLeaves(const float* src, float* dst, intptr_t length, const int32_t* bitReverse) {
    const intptr_t stride = length / radix;
    for (intptr_t i = 0; i < stride; i += 4) {
        Quad<V> x[radix];
#pragma GCC unroll 8
        for (int32_t t = 0; t < radix; ++t)
            x[t] = loadInterleaved<direction, V>(src + 2 * (i + t * stride));
        transformLeaves(x, [&](int32_t lane) { return dst + 4 * bitReverse[i + lane]; });
    }
}

/// The leaf pass on values that are in bit-reversed order already.
template <class V, Direction direction, int32_t radix>
void leavesInPlace(float* data, intptr_t length) {
    for (float* blocks = data; blocks != data + 2 * length; blocks += 8 * radix) {
        const auto blockOf = [&](int32_t lane) { return blocks + 2 * radix * lane; };
        Quad<V> x[radix];
#pragma GCC unroll 2
        for (int32_t half = 0; half < radix / 4; ++half) {
            Quad<V> lanes[4];
#pragma GCC unroll 4
            for (int32_t lane = 0; lane < 4; ++lane)
                lanes[lane] = loadInterleaved<direction, V>(blockOf(lane) + 8 * half);
            transpose(lanes);
#pragma GCC unroll 4
            for (int32_t t = 0; t < 4; ++t)
                x[reverseBits(t, 2) * (radix / 4) + half] = lanes[t];
        }
        transformLeaves(x, blockOf);
    }
}

/// Joins four transforms of `quarter` floats at one position. Bit reversal has left the third before the second.
template <class Q, class Store>
[[gnu::always_inline]] inline void combineAt(const float* src, float* dst, intptr_t quarter, Q w1, Q w2, Q w3,
                                             Store store) {
    Q x0 = Q::load(src), x1 = Q::load(src + 2 * quarter) * w1;
    Q x2 = Q::load(src + quarter) * w2, x3 = Q::load(src + 3 * quarter) * w3;
    butterfly(x0, x1, x2, x3);
    store(x0, dst);
    store(x1, dst + quarter);
    store(x2, dst + 2 * quarter);
    store(x3, dst + 3 * quarter);
}

inline constexpr auto kStoreQuads = [](auto quad, float* dst) { quad.store(dst); };

/// One radix-4 stage over `floats` floats. Returns the twiddles of the next.
template <class V, class Store>
const float* combineStage(const float* src, float* dst, intptr_t floats, intptr_t quarter, const float* twiddles,
                          Store store) {
    using Q = Quad<V>;
    for (intptr_t group = 0; group < floats; group += 4 * quarter) {
        const float* w = twiddles;
        for (intptr_t at = group; at < group + quarter; at += 8, w += 24)
            combineAt(src + at, dst + at, quarter, Q::loadAligned(w), Q::loadAligned(w + 8), Q::loadAligned(w + 16),
                      store);
    }
    return twiddles + 3 * quarter;
}

/// The last outer stage of the blocked path, whose table holds two powers for the first half of the positions.
template <class V>
const float* combineFromHalfTable(float* data, intptr_t quarter, const float* twiddles) {
    for (float* at = data; at != data + quarter / 2; at += 8, twiddles += 16) {
        const auto w1 = Quad<V>::loadAligned(twiddles), w2 = Quad<V>::loadAligned(twiddles + 8);
        combineAt(at, at, quarter, w1, w2, w1 * w2, kStoreQuads);
        const auto v1 = w1.turnedAnEighth(), v2 = w2.turnedAQuarter();
        combineAt(at + quarter / 2, at + quarter / 2, quarter, v1, v2, v1 * v2, kStoreQuads);
    }
    return twiddles;
}

/// All stages after the leaves, in place but for the last, which goes to `dst` through `store`.
template <class V, class Store>
void combineAll(float* data, float* dst, int32_t order, const float* twiddles, Store store) {
    const intptr_t floats = intptr_t{2} << order;
    intptr_t quarter = 2 * leafLength(order);
    for (; 4 * quarter < floats; quarter *= 4)
        twiddles = combineStage<V>(data, data, floats, quarter, twiddles, kStoreQuads);
    combineStage<V>(data, dst, floats, quarter, twiddles, store);
}

} // namespace
} // namespace dsp::fft
