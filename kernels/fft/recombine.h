// Between the spectrum X of 2m real samples and the spectrum Z of the same floats read as m complex values.
//
// Bin k depends on the other spectrum's bins k and m - k, so the pass walks in from both ends. Bin 0 is the caller's.
// The inverse yields 2Z, which makes the unscaled transforms return 2m times their input.
#pragma once

#include "kernels/fft/butterflies.h"
#include "kernels/fft/plan.h"

namespace dsp::fft {
namespace {

template <class V>
struct Bins {
    Split<V> low, mirror;
};

template <class V>
Split<V> deinterleave(V a, V b) {
    return {pick<0, 2, 0, 2>(a, b), pick<1, 3, 1, 3>(a, b)};
}

/// Replaces a vector's worth of bins from k on, and their mirrors. The lanes take the bins in swapped pairs, k + 1
/// before k, because that is the order in which the mirrors lie in memory; the tables follow it.
template <class V, class Rule>
void recombineStep(const float* src, float* dst, ptrdiff_t m, ptrdiff_t k, Rule rule) {
    constexpr int32_t lanes = V::kLanes;
    const ptrdiff_t low = 2 * k, mirror = 2 * (m - k - 1);
    const V first = V::load(src + low), second = V::load(src + low + lanes);
    const Bins<V> out = rule(Split<V>{pick<2, 0, 2, 0>(first, second), pick<3, 1, 3, 1>(first, second)},
                             deinterleave(loadQuads<V>(src + mirror, -4), loadQuads<V>(src + mirror - lanes, -4)));

    const V firstOut = zipLow(out.low.re, out.low.im), secondOut = zipHigh(out.low.re, out.low.im);
    pick<2, 3, 0, 1>(firstOut, firstOut).store(dst + low);
    pick<2, 3, 0, 1>(secondOut, secondOut).store(dst + low + lanes);
    storeQuads(zipLow(out.mirror.re, out.mirror.im), dst + mirror, -4);
    storeQuads(zipHigh(out.mirror.re, out.mirror.im), dst + mirror - lanes, -4);
}

/// (a - conj b) times (w.im - i w.re) forward, times (w.im + i w.re) inverse.
template <Direction direction, class V>
Split<V> oddPart(Split<V> a, Split<V> b, Split<V> w) {
    constexpr Direction opposite = direction == Direction::forward ? Direction::inverse : Direction::forward;
    return rotate<opposite>(Split<V>{a.re - b.re, a.im + b.im}, Split<V>{w.im, w.re});
}

template <Direction direction, class V>
Bins<V> recombineByTwiddle(Split<V> a, Split<V> b, Split<V> w) {
    if constexpr (direction == Direction::forward) {
        a = times(a, 0.5f);
        b = times(b, 0.5f);
    }
    const Split<V> even{a.re + b.re, a.im - b.im}, odd = oddPart<direction>(a, b, w);
    return {even + odd, {even.re - odd.re, odd.im - even.im}};
}

/// The one-level forward table holds (w + i) / 2, which saves the halving and the even part.
template <class V>
Bins<V> recombineByFoldedTwiddle(Split<V> a, Split<V> b, Split<V> folded) {
    const Split<V> t = oddPart<Direction::forward>(a, b, folded);
    return {{b.re + t.re, t.im - b.im}, {a.re - t.re, t.im - a.im}};
}

template <class Level, Direction direction>
[[gnu::flatten]] void recombine(const float* src, float* dst, int32_t m, const float* table) {
    // No level fuses the products of the inverse.
    using V = std::conditional_t<direction == Direction::forward, typename Level::Vector, typename Level::Unfused>;
    const auto entries = [table](ptrdiff_t first) {
        const auto floats = Split<V>::load(table + 2 * first);
        return Level::kPlan.recombineLayout == RecombineLayout::grouped ? floats : deinterleave(floats.re, floats.im);
    };

    if (m < 1 << Level::kPlan.firstTwoLevelRecombineOrder) {
        for (ptrdiff_t done = 0; done < m / 2; done += V::kLanes) {
            recombineStep<V>(src, dst, m, done + 1, [&](Split<V> a, Split<V> b) {
                return direction == Direction::forward ? recombineByFoldedTwiddle(a, b, entries(done))
                                                       : recombineByTwiddle<direction>(a, b, entries(done));
            });
        }
        return;
    }
    const float* coarse = table + 2 * kFineTwiddles;
    for (ptrdiff_t done = 0; done < m / 2; done += kFineTwiddles, coarse += 2) {
        const Split<V> base{V::broadcast(coarse[0]), V::broadcast(coarse[1])};
        for (ptrdiff_t fine = 0; fine < kFineTwiddles; fine += V::kLanes) {
            recombineStep<V>(src, dst, m, done + fine + 1, [&](Split<V> a, Split<V> b) {
                return recombineByTwiddle<direction>(a, b, rotate<Direction::forward>(entries(fine), base));
            });
        }
    }
}

} // namespace
} // namespace dsp::fft
