// The real transform, to and from a PackedSpectrum: N samples are taken as N/2 complex values, and a
// recombination of the bins k and N/2 - k turns their spectrum into that of the real signal.
#pragma once

#include "kernels/fft/complex.h"

namespace dsp::fft {
namespace {

// Two complex values a, b become b, a.
template <class V>
V swapHalves(V pair) {
    return {_mm_shuffle_ps(pair.v, pair.v, _MM_SHUFFLE(1, 0, 3, 2))};
}

/// Lets `step(a, b, twiddle)` replace four bins and their mirror images at a time, in the lane order of the tables.
template <class V, class TwiddleAt, class Step>
void forEachBinPair(const float* src, float* dst, intptr_t bins, TwiddleAt twiddleAt, Step step) {
    // The bins must be a multiple of eight. With 16 of them the steps take 1 to 4 with 15 to 12,
    // then 5 to 8 with 11 to 8. Bin 8 is its own mirror and appears on both sides, so both sides
    // are loaded before either is stored.
    for (intptr_t k = 1; k <= bins / 2; k += 4) {
        const intptr_t up = 2 * k, down = 2 * (bins - k - 1);
        // Swapping puts k + 1 before k, which matches the mirrors bins - k - 1 and bins - k as
        // they lie in memory.
        auto a = Quad<V>::split(swapHalves(V::load(src + up)), swapHalves(V::load(src + up + 4)));
        auto b = Quad<V>::split(V::load(src + down), V::load(src + down - 4));
        step(a, b, twiddleAt(k - 1));
        swapHalves(a.low()).store(dst + up);
        swapHalves(a.high()).store(dst + up + 4);
        b.low().store(dst + down);
        b.high().store(dst + down - 4);
    }
}

template <class V, Direction direction, class Step>
void recombine(const float* src, float* dst, intptr_t bins, const float* table, Step step) {
    if (bins < 1 << (kFirstTwoLevelOrder - 1))
        return forEachBinPair<V>(
            src, dst, bins, [table](intptr_t i) { return Quad<V>::loadAligned(table + 2 * i); }, step);
    // Entry i is the product of fine entry i % kFineEntries and coarse entry i / kFineEntries; the
    // coarse ones lie behind the fine ones.
    const auto product = [table](intptr_t i) {
        const float* coarse = table + 2 * (kFineEntries + i / kFineEntries);
        const auto root = Quad<V>::loadAligned(table + 2 * (i % kFineEntries)) *
                          Quad<V>{V::broadcast(coarse[0]), V::broadcast(coarse[1])};
        const V half = V::broadcast(0.5f);
        // The forward step expects the folded form of the one-level table, re / 2 and (1 + im) /
        // 2, so the product is folded here. The inverse step takes the root as it is.
        return direction == Direction::forward ? Quad<V>{root.re * half, mulAdd(root.im, half, half)} : root;
    };
    forEachBinPair<V>(src, dst, bins, product, step);
}

template <class V>
void recombineForward(float* data, int32_t bins, const float* table) {
    // The table holds cos/2 and (1 - sin)/2.
    const auto step = [](Quad<V>& a, Quad<V>& b, Quad<V> w) {
        // At the middle bin the angle is a quarter turn, so both table values are 0, p and q
        // vanish, and the bin becomes its own conjugate.
        const V sum = a.im + b.im, difference = a.re - b.re;
        const V p = negMulAdd(difference, w.re, sum * w.im), q = mulAdd(difference, w.im, sum * w.re);
        // Kept aside because the new b is still computed from the old a.
        const Quad<V> lower{b.re + q, p - b.im};
        b = {a.re - q, p - a.im};
        a = lower;
    };
    recombine<V, Direction::forward>(data, data, bins, table, step);
}

template <class V>
void recombineInverse(const float* src, float* dst, int32_t bins, const float* table) {
    // The even part is a + conj b without a halving, so the results are doubled. The mirror bin is
    // the conjugate of even - odd.
    const auto step = [](Quad<V>& a, Quad<V>& b, Quad<V> w) {
        const V sum = a.im + b.im, difference = a.re - b.re;
        const Quad<V> even{a.re + b.re, a.im - b.im};
        const Quad<V> odd{negMulAdd(sum, w.re, difference * w.im), mulAdd(sum, w.im, difference * w.re)};
        a = even + odd;
        b = {even.re - odd.re, odd.im - even.im};
    };
    recombine<V, Direction::inverse>(src, dst, bins, table, step);
}

// Where the inverse finds the real last bin of N samples: at src[N] for half, at src[1] for
// packed. Going forward, it only selects the table of small kernels.
enum class Layout { half, packed };

template <class Level, Layout layout, Direction direction>
void runRealKernel(const Record& record, const float* src, float* dst) {
    runKernel<Kind::real, direction>(layout == Layout::packed ? Level::packedKernels : Level::kernels, record, src, dst,
                                     record.order);
}

/// Leaves a PackedSpectrum for either layout.
template <class Level, Layout layout>
void forwardReal(const Record& record, const float* src, float* dst, float* work) {
    if (record.order < kFirstRecombinedOrder)
        return runRealKernel<Level, layout, Direction::forward>(record, src, dst);
    complexTransform<Level, Direction::forward>(record, src, dst, record.order - 1, work);
    // Bin 0 has no partner in the recombination, which starts at 1. Its two parts give the two
    // real bins at the ends: 10 and 4 become 14 and 6. Both are read before dst[0] is overwritten.
    const float even = dst[0], odd = dst[1];
    dst[0] = even + odd;
    dst[1] = even - odd;
    recombineForward<typename Level::Quad>(dst, 1 << (record.order - 1), record.recombineForward.in(&record));
}

template <class Level, Layout layout>
void inverseReal(const Record& record, const float* src, float* dst, float* work) {
    const int32_t length = 1 << record.order, last = layout == Layout::packed ? 1 : length;
    if (record.order < kFirstRecombinedOrder) {
        if (layout == Layout::half && length > 1) {
            // Brings the input into packed form in dst, then runs the kernel in place. The copy
            // stops short of src[last], so that value is still intact when both arrays are the
            // same.
            std::memmove(dst, src, length * sizeof(float));
            dst[1] = src[last];
            src = dst;
        }
        return runRealKernel<Level, layout, Direction::inverse>(record, src, dst);
    }
    // Read first, since dst may be src and a packed last bin sits where dst[1] goes. The ends 14
    // and 6 give 20 and 8, twice the original 10 and 4, in step with the doubled bins of
    // recombineInverse.
    const float firstBin = src[0], lastBin = src[last];
    dst[0] = firstBin + lastBin;
    dst[1] = firstBin - lastBin;
    recombineInverse<typename Level::Quad>(src, dst, length / 2, record.recombineInverse.in(&record));
    complexTransform<Level, Direction::inverse>(record, dst, dst, record.order - 1, work);
}

} // namespace
} // namespace dsp::fft
