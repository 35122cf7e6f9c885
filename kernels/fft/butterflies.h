// Complex arithmetic on vectors, and the transforms of 2, 4 and 8 points that everything else is made of.
//
// They work lane by lane on two forms: a Split, with real and imaginary parts in a vector each, or a plain vector of
// interleaved values.
#pragma once

#include "kernels/fft/record.h"
#include "kernels/simd/shuffles.h"

#include <utility>

namespace dsp::fft {
namespace {

constexpr float kRootHalf = 0.70710677f;

/// Calls step(0) to step(count - 1) with constants, so that arrays of vectors stay in registers.
template <int32_t count, class Step>
void unroll(Step step) {
    [&]<int32_t... i>(std::integer_sequence<int32_t, i...>) { (step(std::integral_constant<int32_t, i>{}), ...); }
    (std::make_integer_sequence<int32_t, count>{});
}

/// An index among `count`, a power of two, with its bits in reverse order.
constexpr int32_t reversed(int32_t index, int32_t count) {
    return count == 1 ? 0 : index % 2 * (count / 2) + reversed(index / 2, count / 2);
}

template <class V>
struct Split {
    V re, im;

    static Split load(const float* group) { return {V::load(group), V::load(group + V::kLanes)}; }

    void store(float* group) const {
        re.store(group);
        im.store(group + V::kLanes);
    }

    friend Split operator+(Split a, Split b) { return {a.re + b.re, a.im + b.im}; }
    friend Split operator-(Split a, Split b) { return {a.re - b.re, a.im - b.im}; }
};

template <class V>
V times(V z, float factor) {
    return z * V::broadcast(factor);
}

template <class V>
Split<V> times(Split<V> z, float factor) {
    return {times(z.re, factor), times(z.im, factor)};
}

/// z times a twiddle, or for the inverse times its conjugate.
template <Direction direction, class V>
Split<V> rotate(Split<V> z, Split<V> w) {
    if constexpr (direction == Direction::forward)
        return {mulSub(z.re, w.re, z.im * w.im), mulAdd(z.im, w.re, z.re * w.im)};
    else
        return {mulAdd(z.re, w.re, z.im * w.im), mulSub(z.im, w.re, z.re * w.im)};
}

template <class Z>
struct Butterfly {
    Z sum, difference;
};

// A transform takes a factor into one of its layers of butterflies by being given one of these for that layer.

struct Unscaled {
    static auto apply(auto z) { return z; }

    template <class Z>
    static Butterfly<Z> butterfly(Z a, Z b) {
        return {a + b, a - b};
    }
};

struct ScaledResults {
    float factor;

    auto apply(auto z) const { return times(z, factor); }

    template <class Z>
    Butterfly<Z> butterfly(Z a, Z b) const {
        return {apply(a + b), apply(a - b)};
    }
};

struct ScaledOperands {
    float factor;

    template <class V>
    Butterfly<V> butterfly(V a, V b) const {
        const V f = V::broadcast(factor), scaledB = b * f;
        return {mulAdd(a, f, scaledB), mulSub(a, f, scaledB)};
    }
};

template <class V>
V timesMinusI(V z) {
    return negateOddLanes(swapInPairs(z));
}

/// a - ib and a + ib
template <class V, class Scaling>
Butterfly<V> minusIButterfly(V a, V b, Scaling scaling) {
    return scaling.butterfly(a, timesMinusI(b));
}

template <class V>
Butterfly<Split<V>> minusIButterfly(Split<V> a, Split<V> b, Unscaled) {
    return {{a.re + b.im, a.im - b.re}, {a.re - b.im, a.im + b.re}};
}

/// The butterfly of `a` and `b` turned by a quarter: times -i forward, times i inverse.
template <Direction direction, class Z, class Scaling = Unscaled>
Butterfly<Z> turnedButterfly(Z a, Z b, Scaling scaling = {}) {
    const auto [minus, plus] = minusIButterfly(a, b, scaling);
    return direction == Direction::forward ? Butterfly<Z>{minus, plus} : Butterfly<Z>{plus, minus};
}

template <Direction direction, class Z>
Z turnByEighth(Z z, float rootHalf = kRootHalf) {
    return times(turnedButterfly<direction>(z, z).sum, rootHalf);
}

template <class Z>
void assign(Z& sum, Z& difference, Butterfly<Z> butterfly) {
    sum = butterfly.sum;
    difference = butterfly.difference;
}

template <Direction direction, class Z, class First = Unscaled, class Last = Unscaled>
void dft4(Z (&x)[4], First first = {}, Last last = {}) {
    const auto even = first.butterfly(x[0], x[2]);
    const auto odd = first.butterfly(x[1], x[3]);
    assign(x[0], x[2], last.butterfly(even.sum, odd.sum));
    assign(x[1], x[3], turnedButterfly<direction>(even.difference, odd.difference, last));
}

/// Two transforms of four points and a layer that joins them.
template <Direction direction, class Z, class First>
void dft8ByHalves(Z (&x)[8], First first, float rootHalf) {
    Z even[]{x[0], x[2], x[4], x[6]};
    Z odd[]{x[1], x[3], x[5], x[7]};
    dft4<direction>(even, first);
    dft4<direction>(odd, first);
    assign(x[0], x[4], Unscaled::butterfly(even[0], odd[0]));
    assign(x[1], x[5], Unscaled::butterfly(even[1], turnByEighth<direction>(odd[1], rootHalf)));
    assign(x[2], x[6], turnedButterfly<direction>(even[2], odd[2]));
    assign(x[3], x[7], turnedButterfly<direction>(even[3], turnByEighth<direction>(odd[3], rootHalf)));
}

/// The arrangement of the eight-lane levels: it has fewer quarter turns, and its two products can be fused.
template <Direction direction, class V, class First>
void dft8ByParity(V (&x)[8], First first, float rootHalf) {
    V sums[4], d[4];
    unroll<4>([&](auto m) { assign(sums[m], d[m], first.butterfly(x[m], x[m + 4])); });
    dft4<direction>(sums);
    unroll<4>([&](auto m) { x[2 * m] = sums[m]; });
    const V s = V::broadcast(rootHalf), scaled1 = d[1] * s;
    const V e = negMulAdd(d[3], s, scaled1), f = mulAdd(d[3], s, scaled1);
    assign(x[1], x[7], turnedButterfly<direction>(d[0] + e, d[2] + f));
    assign(x[5], x[3], turnedButterfly<direction>(d[0] - e, d[2] - f));
}

/// The transform of 2, 4 or 8 points in natural order.
template <Direction direction, class Z, int32_t n, class First = Unscaled>
void dft(Z (&x)[n], First first = {}, [[maybe_unused]] float rootHalf = kRootHalf) {
    if constexpr (n == 2)
        assign(x[0], x[1], first.butterfly(x[0], x[1]));
    else if constexpr (n == 4)
        dft4<direction>(x, first);
    else if constexpr (requires { requires Z::kLanes == 8; })
        dft8ByParity<direction>(x, first, rootHalf);
    else
        dft8ByHalves<direction>(x, first, rootHalf);
}

} // namespace
} // namespace dsp::fft
