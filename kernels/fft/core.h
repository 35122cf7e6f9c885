// The complex core: a first stage, radix-4 stages in a working array, and a last stage into the destination.
#pragma once

#include "kernels/fft/members.h"
#include "kernels/fft/passes.h"

namespace dsp::fft {
namespace {

/// A block of up to this many values stays in the first-level cache and goes through its stages one after the other.
/// A larger one is finished quarter by quarter.
constexpr int32_t kBreadthFirstLimit = 2048;

// Meant for powers of two. The mask has bits 1, 3, 5 and so on up to 29 set, so the result is true
// when the single set bit of n has an odd position: 8 is bit 3 and gives true, 16 is bit 4 and
// gives false.
constexpr bool hasOddOrder(int32_t n) { return (n & 0x2AAAAAAA) != 0; }

// Radix-4 stages only multiply the size by four, so an odd order leaves one factor of two over. A
// level without a radix-2 last stage takes it up at the start, as in 32 = 8 * 4.
template <class Level>
constexpr bool beginsWithRadix8(int32_t n) {
    return !Level::kPlan.radix2Last && hasOddOrder(n);
}

/// The stages between the first and the last. Each function returns the twiddles of the stage after its own.
template <class Level, Direction direction>
struct MiddleStages {
    using V = typename Level::Vector;

    float* data;
    // Twiddles of the first joining stage. Later stages follow in the same table, and each join
    // returns the place where the next one begins.
    const float* twiddles;
    /// Input in bit-reversed order that takes its first stage block by block; null if `data` has had it.
    const float* pendingInput = nullptr;

    /// Makes transforms of `size` points of the `count` values from `first` on.
    const float* run(ptrdiff_t first, int32_t count, int32_t size) const {
        // At or below the limit all blocks go through each stage together. Above it the loop
        // finishes one block before it touches the next.
        if (count <= kBreadthFirstLimit)
            return runBreadthFirst(first, count, size);
        const float* next = nullptr;
        for (ptrdiff_t block = first; block < first + count; block += size) {
            // The inner run is an argument of join, so the four quarters are complete before they
            // are joined. A block of 4096 becomes four runs of 1024 and then one join with quarter
            // 1024.
            next = size <= kBreadthFirstLimit ? runBreadthFirst(block, size, size)
                                              : join(block, size, size / 4, run(block, size, size / 4));
        }
        // The position in the table depends on the block size alone, so each block returns the
        // same pointer and the last one stands for all.
        return next;
    }

    const float* runBreadthFirst(ptrdiff_t first, int32_t count, int32_t size) const {
        // The radix must agree with the first stage that has been or will be run, because the
        // joins start from blocks of that size. Quartering a size keeps its order odd or even, so
        // a test on the whole transform gives the same answer.
        const int32_t radix = beginsWithRadix8<Level>(size) ? 8 : 4;
        if (pendingInput != nullptr)
            runFirstStage(first, count, radix);
        const float* next = twiddles;
        // A size of 64 starts with radix 4 and joins quarters of 4 and then 16. If size equals the
        // radix there is no join, and the table pointer comes back unchanged.
        for (int32_t quarter = radix; quarter < size; quarter *= 4)
            next = join(first, count, quarter, next);
        return next;
    }

    void runFirstStage(ptrdiff_t first, int32_t count, int32_t radix) const {
        // Positions count complex values of two floats each, hence the doubling. Input and output
        // use the same offset, as the input is already permuted.
        const Interleaved<const float> input{pendingInput + 2 * first};
        if (radix == 8)
            firstPass<Level, direction, 8>(input, data + 2 * first, count);
        else
            firstPass<Level, direction, 4>(input, data + 2 * first, count);
    }

    const float* join(ptrdiff_t first, int32_t count, int32_t quarter, const float* stage) const {
        float* blocks = data + 2 * first;
        // The quarter decides the pass. With 8 lanes, a quarter of 4 is narrower than a vector and
        // takes the two-block pass, 8 takes the leaf pass and 16 the general one. With 4 lanes the
        // smallest quarter already fills a vector, so the last branch is not compiled.
        if (quarter > V::kLanes)
            radix4Pass<V, direction>(blocks, stage, quarter, count / (4 * quarter));
        else if (quarter == V::kLanes)
            leafPass<V, direction>(blocks, stage, count);
        else if constexpr (V::kLanes == 8)
            twoBlockLeafPass<V, direction>(blocks, stage, count);
        return stage + kTwiddleFloats * quarter;
    }
};

// The middle stages run while the arguments of the last pass are evaluated, so they are finished
// before it reads the array. With a radix-2 last stage, 32 points become two blocks of 16, whose
// order is even; 64 points become four blocks of 16.
template <class Level, Direction direction, class Destination>
void finishTransform(const MiddleStages<Level, direction>& middle, Destination dst, int32_t n) {
    using V = typename Level::Vector;
    if (Level::kPlan.radix2Last && hasOddOrder(n))
        radix2Pass<V, direction>(middle.data, dst, n / 2, middle.run(0, n, n / 2));
    else
        radix4Block<V, direction>(middle.data, dst, n / 4, n / 4, middle.run(0, n, n / 4));
}

/// Eight points need neither tables nor a working array.
template <class Level, Direction direction, class Source, class Destination>
[[gnu::flatten]] void transformEightPoints(Source src, Destination dst) {
    using V = typename Level::Vector;
    V x[8];
    unroll<4>([&](auto i) {
        // One load brings two neighbouring points. The odd entry repeats the second of them in its
        // low half, so each of the eight entries starts with its own point.
        x[2 * i] = src.template load<V>(2 * i);
        x[2 * i + 1] = pick<2, 3, 2, 3>(x[2 * i], x[2 * i]);
    });
    // Results are collected here and stored only after all input has been loaded.
    float groups[16 * 2];
    transformAndGroup<Level, direction>(x, groups, 16, 0);
    unroll<2>([&](auto i) { dst.store(4 * i, Split<V>::load(groups + 8 * i)); });
}

template <class Level, Direction direction, class Source, class Destination>
void transformFromNaturalOrder(Source src, Destination dst, int32_t n, const float* twiddles,
                               const int32_t* bitReverseTable, float* working) {
    if constexpr (Level::kPlan.radix2Last) {
        if (n == 8)
            return transformEightPoints<Level, direction>(src, dst);
        // The first radix is 4 for odd orders too, since finishTransform takes the spare factor of
        // two at the end: 32 = 4 * 4 * 2.
        if (n < 64)
            permutingFirstPass<Level, direction, 4, 2>(src, working, bitReverseTable, n);
        else
            permutingFirstPass<Level, direction, 4, 8>(src, working, bitReverseTable, n);
    } else if (hasOddOrder(n)) {
        // This radix must match beginsWithRadix8, or the joins would start from the wrong block
        // size: 128 = 8 * 4 * 4.
        permutingFirstPass<Level, direction, 8, 8>(src, working, bitReverseTable, n);
    } else {
        permutingFirstPass<Level, direction, 4, 8>(src, working, bitReverseTable, n);
    }
    // No pending input is passed, because the permuting pass has already done the first stage for
    // the whole array.
    finishTransform(MiddleStages<Level, direction>{working, twiddles}, dst, n);
}

template <class Level, Direction direction>
void core(const float* src, float* dst, int32_t n, const float* twiddles, const int32_t* bitReverseTable, float* work) {
    // The permuting pass writes in a different order from the one it reads, so it cannot work on
    // top of its source. The destination doubles as working array only if it is another array and
    // aligned for full vectors.
    float* working = src != dst && isAligned(dst, sizeof(typename Level::Vector)) ? dst : work;
    transformFromNaturalOrder<Level, direction>(Interleaved<const float>{src}, Interleaved<float>{dst}, n, twiddles,
                                                bitReverseTable, working);
}

template <class Level, Direction direction>
void inPlaceCore(float* data, int32_t n, const float* twiddles, float* work, Layout layout) {
    float* working = isAligned(data, sizeof(typename Level::Vector)) ? data : work;
    // The data is handed over as pending input, so each block gets its first stage just before its
    // joins. No permutation happens here: the values must already be in bit-reversed order.
    const MiddleStages<Level, direction> middle{working, twiddles, data};
    if (layout == Layout::interleaved)
        finishTransform(middle, Interleaved<float>{data}, n);
    else
        finishTransform(middle, Grouped{data}, n);
}

// The middle stages need one array of interleaved values, which two separate destinations cannot
// offer, so `work` is always used here.
template <class Level, Direction direction>
void splitCore(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n, const float* twiddles,
               const int32_t* bitReverseTable, float* work) {
    transformFromNaturalOrder<Level, direction>(Separate<const float>{srcRe, srcIm}, Separate<float>{dstRe, dstIm}, n,
                                                twiddles, bitReverseTable, work);
}

template <class Level, Direction direction>
void splitInPlaceCore(float* re, float* im, int32_t n, const float* twiddles, float* work) {
    const Separate<float> data{re, im};
    // Pending input is a single interleaved pointer and cannot describe two arrays. The first
    // stage therefore runs over all n values at once, with the same choice of radix as
    // runBreadthFirst.
    if (beginsWithRadix8<Level>(n))
        firstPass<Level, direction, 8>(data, work, n);
    else
        firstPass<Level, direction, 4>(data, work, n);
    finishTransform(MiddleStages<Level, direction>{work, twiddles}, data, n);
}

// Quarter and count are separate parameters here, whereas finishTransform passes n / 4 for both.
// The order of the quarters is also stated explicitly.
template <class V, Direction direction>
void lastPassToInterleaved(const float* src, float* dst, int32_t quarter, int32_t count, const float* twiddles) {
    radix4Block<V, direction, Quarters::natural>(src, Interleaved<float>{dst}, quarter, count, twiddles);
}

// The same last pass as lastPassToInterleaved, with real and imaginary parts going to two arrays.
template <class V, Direction direction>
void lastPassToSeparate(const float* src, float* re, float* im, int32_t quarter, int32_t count, const float* twiddles) {
    radix4Block<V, direction, Quarters::natural>(src, Separate<float>{re, im}, quarter, count, twiddles);
}

} // namespace
} // namespace dsp::fft
