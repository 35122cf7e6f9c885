// Straight-line complex transforms of 1 to 32 points. Each reads all of its input before it writes.
#pragma once

#include "kernels/fft/passes.h"

namespace dsp::fft {
namespace {

/// What a kernel does to its values on the way: nothing, or a multiplication.
struct Unscaled {
    // Accepts a float, a vector or a Quad alike, so one kernel body serves with and without a
    // factor.
    template <class T>
    T operator()(T value) const {
        return value;
    }
};

// The float overload serves the one-point transform, the others whole vectors. For a Quad both
// templates match, and the more specialized one wins.
struct Scaled {
    float factor;

    float operator()(float value) const { return value * factor; }
    template <class V>
    V operator()(V values) const {
        return values * V::broadcast(factor);
    }
    template <class V>
    Quad<V> operator()(Quad<V> values) const {
        return values * V::broadcast(factor);
    }
};

/// cos(2 pi k / 32)
constexpr float cosine32(int32_t k) {
    constexpr float kQuadrant[] = {1,         0.98078528040f, 0.92387953251f, 0.83146961230f,
                                   kRootHalf, 0.55557023302f, 0.38268343237f, 0.19509032202f,
                                   0};
    // Folds the angle into the first quadrant, first by cos(-x) = cos x, then by cos(pi - x) =
    // -cos x. For k = 18 the first step gives 14 and the second -kQuadrant[2], about -0.924.
    k = (k & 31) > 16 ? 32 - (k & 31) : k & 31;
    return k > 8 ? -kQuadrant[16 - k] : kQuadrant[k];
}

/// e^(-2 pi i k / 32) for k = first, first + step, and so on.
template <class V, int32_t first, int32_t step>
Quad<V> roots32() {
    // The first four entries are the real parts, the last four the imaginary ones. A shift by 8, a
    // quarter turn, turns the cosine into the negative sine: for k = 4 it reads cosine32(12),
    // about -0.707. The roots are forward ones whatever the direction of the transform.
    alignas(16) static constexpr float kRoots[] = {cosine32(first),
                                                   cosine32(first + step),
                                                   cosine32(first + 2 * step),
                                                   cosine32(first + 3 * step),
                                                   cosine32(first + 8),
                                                   cosine32(first + step + 8),
                                                   cosine32(first + 2 * step + 8),
                                                   cosine32(first + 3 * step + 8)};
    return Quad<V>::loadAligned(kRoots);
}

/// Two interleaved complex values. For the inverse direction, i stands for -i.
template <class V, Direction direction>
struct Pair {
    V values;

    static Pair load(const float* src) { return {V::load(src)}; }
    static Pair firsts(Pair a, Pair b) { return {{_mm_movelh_ps(a.values.v, b.values.v)}}; }
    // movehl puts the upper half of its second operand first, so the operands are swapped to get
    // a's value before b's.
    static Pair seconds(Pair a, Pair b) { return {{_mm_movehl_ps(b.values.v, a.values.v)}}; }
    Pair conjugate() const { return {{_mm_xor_ps(values.v, _mm_setr_ps(0, -0.0f, 0, -0.0f))}}; }
    Pair exchanged() const { return {{_mm_shuffle_ps(values.v, values.v, _MM_SHUFFLE(2, 3, 0, 1))}}; }

    Pair operator+(Pair b) const { return {values + b.values}; }
    Pair operator-(Pair b) const { return {values - b.values}; }
    // Forward (re, im) becomes (im, -re), a product with -i; inverse it becomes (-im, re), a
    // product with i. The order of the two steps alone makes the difference.
    Pair turnedAQuarter() const {
        return direction == Direction::forward ? exchanged().conjugate() : conjugate().exchanged();
    }
    // (1 - i) / sqrt(2) is an eighth of a turn forward, so a sum and one real multiplication
    // replace a complex product.
    Pair turnedAnEighth() const { return {(*this + turnedAQuarter()).values * V::broadcast(kRootHalf)}; }
    Pair plusITimes(Pair b) const { return *this - b.turnedAQuarter(); }
    Pair minusITimes(Pair b) const { return *this + b.turnedAQuarter(); }
};

template <class P, class Scale>
[[gnu::always_inline]] inline void complex2(const float* src, float* dst, Scale scale) {
    // Just the lower halves count: z + second is (z0 + z1, 2 z1) and z - second is (z0 - z1, 0),
    // and firsts joins the useful parts.
    const P z = P::load(src), second = P::seconds(z, z);
    scale(P::firsts(z + second, z - second).values).store(dst);
}

template <class P, class Scale>
[[gnu::always_inline]] inline void complex4(const float* src, float* dst, Scale scale) {
    const P low = P::load(src), high = P::load(src + 4), sum = low + high, difference = low - high;
    // Even becomes (z0 + z2, z0 - z2) and odd (z1 + z3, -i(z1 - z3)) for the forward direction.
    // Their sum is bins 0 and 1, their difference bins 2 and 3.
    const P even = P::firsts(sum, difference), odd = P::seconds(sum, difference.turnedAQuarter());
    scale((even + odd).values).store(dst);
    scale((even - odd).values).store(dst + 4);
}

/// The four-point transforms of the even and of the odd samples run side by side.
template <class P, class Scale>
[[gnu::always_inline]] inline void complex8(const float* src, float* dst, Scale scale) {
    P x0 = P::load(src), x1 = P::load(src + 4), x2 = P::load(src + 8), x3 = P::load(src + 12);
    butterfly(x0, x1, x2, x3);
    // Bins 1 and 3 of the odd samples need an eighth and three eighths of a turn. Both get the
    // eighth here, and bin 3 gets its remaining quarter together with bin 2 in odd23.
    const P turned = P::seconds(x1, x3).turnedAnEighth();
    const P even01 = P::firsts(x0, x1), odd01 = P::firsts(P::seconds(x0, x0), turned);
    const P even23 = P::firsts(x2, x3), odd23 = P::seconds(x2, turned).turnedAQuarter();
    scale((even01 + odd01).values).store(dst);
    scale((even23 + odd23).values).store(dst + 4);
    scale((even01 - odd01).values).store(dst + 8);
    scale((even23 - odd23).values).store(dst + 12);
}

/// The radix-4 butterflies `first` to `first + 3` of a first stage, with their twiddles: butterfly n goes to x[n].
template <class V, Direction direction, int32_t length, int32_t first>
[[gnu::always_inline]] inline void firstStage(const float* src, Quad<V>* x) {
    // Roots are counted in 32nds of a turn, so 16 points step by two. With length 32 and first 4,
    // x[3] is multiplied by the roots 12, 15, 18 and 21, three times the butterfly numbers 4 to 7.
    constexpr int32_t step = 32 / length;
    x += first;
#pragma GCC unroll 4
    for (int32_t t = 0; t < 4; ++t)
        x[t] = loadInterleaved<direction, V>(src + 2 * first + t * length / 2);
    butterfly(x[0], x[1], x[2], x[3]);
    x[1] = x[1] * roots32<V, first * step, step>();
    x[2] = x[2] * roots32<V, 2 * first * step, 2 * step>();
    x[3] = x[3] * roots32<V, 3 * first * step, 3 * step>();
    // Afterwards each x[n] holds the four bins of butterfly n, as the second stage needs them: it
    // combines whole vectors.
    transpose(x);
}

template <class V, Direction direction, class Scale>
[[gnu::always_inline]] inline void complex16(const float* src, float* dst, Scale scale) {
    Quad<V> x[4];
    firstStage<V, direction, 16, 0>(src, x);
    // Lane q of x[k] becomes bin q + 4k, so the four vectors are stored one after another.
    butterfly(x[0], x[1], x[2], x[3]);
#pragma GCC unroll 4
    for (int32_t k = 0; k < 4; ++k)
        storeInterleaved<direction>(scale(x[k]), dst + 8 * k);
}

template <class V, Direction direction, class Scale>
[[gnu::always_inline]] inline void complex32(const float* src, float* dst, Scale scale) {
    Quad<V> x[8];
    firstStage<V, direction, 32, 0>(src, x);
    firstStage<V, direction, 32, 4>(src, x);
    butterfly(x[0], x[2], x[4], x[6]);
    butterfly(x[1], x[3], x[5], x[7]);
    // Finishes eight-point transforms across the vectors. Their odd inputs are turned by 0 to 3
    // eighths, and the differences are the bins 16 further on, 32 floats later in dst.
    const Quad<V> odd[] = {x[1], x[3].turnedAnEighth(), x[5].turnedAQuarter(), x[7].turnedAnEighth().turnedAQuarter()};
#pragma GCC unroll 4
    for (int32_t k = 0; k < 4; ++k) {
        storeInterleaved<direction>(scale(x[2 * k] + odd[k]), dst + 8 * k);
        storeInterleaved<direction>(scale(x[2 * k] - odd[k]), dst + 8 * k + 32);
    }
}

template <class V, Direction direction, int32_t order, class Scale>
[[gnu::always_inline]] inline void smallComplex(const float* src, float* dst, Scale scale) {
    if constexpr (order == 0) {
        dst[0] = scale(src[0]);
        dst[1] = scale(src[1]);
    } else if constexpr (order == 1) {
        complex2<Pair<V, direction>>(src, dst, scale);
    } else if constexpr (order == 2) {
        complex4<Pair<V, direction>>(src, dst, scale);
    } else if constexpr (order == 3) {
        complex8<Pair<V, direction>>(src, dst, scale);
    } else if constexpr (order == 4) {
        complex16<V, direction>(src, dst, scale);
    } else {
        complex32<V, direction>(src, dst, scale);
    }
}

} // namespace
} // namespace dsp::fft
