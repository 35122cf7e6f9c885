// Straight-line real transforms of 1 to 32 points, to and from a PackedSpectrum, decimating in frequency.
//
// The even bins are the real transform of the sums x[n] + x[n + N/2]. The rotated differences, taken as N/4 complex
// values, transform into the bins 4k + 1, and those beyond N/2 are the conjugates of the bins 4k + 3.
#pragma once

#include "kernels/fft/small_complex.h"

namespace dsp::fft {
namespace {

/// Four floats, or two in the lower lanes where no more are `available`.
template <class V, int32_t available>
V loadUpTo(const float* src) {
    if constexpr (available >= 4)
        return V::load(src);
    // Reads just 8 bytes and clears the upper lanes, so a quarter of two floats is not read past
    // its end.
    return {_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src)))};
}

template <int32_t available, class V>
void storeUpTo(V values, float* dst) {
    if constexpr (available >= 4)
        values.store(dst);
    else
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_castps_si128(values.v));
}

/// The twiddles of the differences n to n + 3, where n is 0 or 4.
template <class V, int32_t order>
Quad<V> differenceRoots(int32_t n) {
    // The root n of N points is the root n * 32 / N of 32, so 16 points take every second root and
    // 8 points every fourth.
    constexpr int32_t step = 32 >> order;
    // The first root is a template argument, so n has to be turned into a constant by a branch.
    // Only 32 points, with a quarter of 8, get to n = 4.
    return n == 0 ? roots32<V, 0, step>() : roots32<V, 4 * step, step>();
}

template <class V, Direction direction, int32_t order, class Scale>
[[gnu::always_inline]] inline void smallReal(const float* src, float* dst, Scale scale);

// Reads all of src into local arrays before it writes dst, so the two may be the same.
template <class V, int32_t order, class Scale>
[[gnu::always_inline]] inline void splitForward(const float* src, float* dst, Scale scale) {
    using P = Pair<V, Direction::forward>;
    constexpr int32_t quarter = 1 << (order - 2);
    float even[2 * quarter], odd[2 * quarter];
#pragma GCC unroll 2
    for (int32_t n = 0; n < quarter; n += 4) {
        const auto load = [&](int32_t t) { return loadUpTo<V, quarter>(src + n + t * quarter); };
        const V x0 = load(0), x1 = load(1), x2 = load(2), x3 = load(3);
        // Scaling happens once, on the sums and differences, which is why both inner transforms
        // run unscaled.
        storeUpTo<quarter>(scale(x0 + x2), even + n);
        storeUpTo<quarter>(scale(x1 + x3), even + n + quarter);
        // For the bins 4k + 1 the quarters weigh 1, -i, -1 and i, which gives (x0 - x2) + i(x3 -
        // x1) before the twiddle.
        const Quad<V> turned = scale(Quad<V>{x0 - x2, x3 - x1}) * differenceRoots<V, order>(n);
        turned.low().store(odd + 2 * n);
        // With 8 points there are only two differences, and a second store would run past the four
        // floats of `odd`.
        if constexpr (quarter >= 4)
            turned.high().store(odd + 2 * n + 4);
    }
    smallReal<V, Direction::forward, order - 1>(even, even, Unscaled{});
    smallComplex<V, Direction::forward, order - 2>(odd, odd, Unscaled{});
    const auto bin = [](const float* bins, int32_t k) { return P{loadUpTo<V, 2>(bins + 2 * k)}; };
#pragma GCC unroll 4
    for (int32_t k = 0; k < quarter / 2; ++k) {
        // Joins the bins 4k and 4k + 1. At k = 0 the even half's packed first slot already holds
        // bins 0 and N/2, so it is copied unchanged.
        P::firsts(bin(even, 2 * k), bin(odd, k)).values.store(dst + 8 * k);
        // With 16 points and k = 0, the last odd value is bin 13, whose conjugate is bin 3.
        P::firsts(bin(even, 2 * k + 1), bin(odd, quarter - 1 - k).conjugate()).values.store(dst + 8 * k + 4);
    }
}

template <class V, int32_t order, class Scale>
[[gnu::always_inline]] inline void splitInverse(const float* src, float* dst, Scale scale) {
    using P = Pair<V, Direction::inverse>;
    constexpr int32_t quarter = 1 << (order - 2);
    float even[2 * quarter], odd[2 * quarter];
    const auto oddBin = [&](int32_t k) {
        // The wanted bin is the second of the loaded pair. With 16 points, k = 2 loads bins 6 and
        // 7, and the conjugate of 7 is bin 9 = 4k + 1.
        return k < quarter / 2 ? P::load(src + 8 * k) : P::load(src + 8 * (quarter - k) - 4).conjugate();
    };
#pragma GCC unroll 4
    for (int32_t k = 0; k < quarter; k += 2) {
        // Keeps every second bin: 0 and 2, then 4 and 6. Slot 0 still carries bins 0 and N/2
        // together, as the half-length transform expects.
        P::firsts(P::load(src + 4 * k), P::load(src + 4 * k + 4)).values.store(even + 2 * k);
        P::seconds(oddBin(k), oddBin(k + 1)).values.store(odd + 2 * k);
    }
    smallReal<V, Direction::inverse, order - 1>(even, even, Unscaled{});
    smallComplex<V, Direction::inverse, order - 2>(odd, odd, Unscaled{});
#pragma GCC unroll 2
    for (int32_t n = 0; n < quarter; n += 4) {
        // A quarter of two has no upper half to load, so the lower one is loaded again and its
        // surplus lanes are not stored.
        const auto values = Quad<V>::split(V::load(odd + 2 * n), V::load(odd + 2 * n + (quarter >= 4 ? 4 : 0)));
        // The doubling accounts for the conjugate bins, which were not transformed separately.
        const Quad<V> exchanged =
            (values + values).template facing<Direction::inverse>() * differenceRoots<V, order>(n);
        const V low = loadUpTo<V, quarter>(even + n), high = loadUpTo<V, quarter>(even + n + quarter);
        // Outputs half a transform apart share a sum and differ in the sign of the exchanged part.
        // The scale comes last here, whereas the forward split applies it first.
        storeUpTo<quarter>(scale(low + exchanged.im), dst + n);
        storeUpTo<quarter>(scale(high - exchanged.re), dst + n + quarter);
        storeUpTo<quarter>(scale(low - exchanged.im), dst + n + 2 * quarter);
        storeUpTo<quarter>(scale(high + exchanged.re), dst + n + 3 * quarter);
    }
}

// Orders 0 to 2 are written out and end the recursion, which lowers the order by one at each
// split.
template <class V, Direction direction, int32_t order, class Scale>
inline void smallReal(const float* src, float* dst, Scale scale) {
    if constexpr (order == 0) {
        dst[0] = scale(src[0]);
    } else if constexpr (order == 1) {
        const float x0 = src[0], x1 = src[1];
        dst[0] = scale(x0 + x1);
        dst[1] = scale(x0 - x1);
    } else if constexpr (order == 2 && direction == Direction::forward) {
        const float x0 = src[0], x1 = src[1], x2 = src[2], x3 = src[3], even = scale(x0 + x2), odd = scale(x1 + x3);
        // The packed order is bin 0, bin 2, then bin 1 as real and imaginary part. Samples 1, 2,
        // 3, 4 give 10, -2, -2, 2.
        V{_mm_setr_ps(even + odd, even - odd, scale(x0 - x2), scale(x3 - x1))}.store(dst);
    } else if constexpr (order == 2) {
        const float sum = src[0] + src[1], difference = src[0] - src[1], re = src[2] + src[2], im = src[3] + src[3];
        // The inverse does not divide by the length: 10, -2, -2, 2 gives 4, 8, 12, 16, four times
        // the samples, unless the scale corrects it.
        scale(V{_mm_setr_ps(sum + re, difference - im, sum - re, difference + im)}).store(dst);
    } else if constexpr (direction == Direction::forward) {
        splitForward<V, order>(src, dst, scale);
    } else {
        splitInverse<V, order>(src, dst, scale);
    }
}

} // namespace
} // namespace dsp::fft
