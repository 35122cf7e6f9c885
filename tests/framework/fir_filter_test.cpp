/*
 * Checks CFirFilter against the defining sum on noise and against small streams whose decimal
 * digits show which sample met which tap. Both processing forms run through filtered(), and the
 * tests follow what becomes of the sample history when taps are set, replaced, lengthened or
 * reset.
 */
#include "framework/fir_filter.h"

#include "tests/framework/convolution.h"
#include "tests/framework/kernel_heap.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace test;

Signal filtered(CFirFilter& filter, std::span<const float> input,
                decltype(&CFirFilter::processDirect) how = &CFirFilter::process) {
    Signal output(input.size());
    unsigned count = 0;
    EXPECT_EQ((filter.*how)(input.data(), output.data(), input.size(), &count), CFirFilter::kOk);
    // Cut to the count that the filter reports, so dropped samples show as a shorter result.
    output.resize(count);
    return output;
}

TEST(FirFilter, KeepsItsHistoryAcrossNewTapsUntilItIsResetAndAllocatesForNeither) {
    const Signal input = noise(3000);
    const Signal before = noise(100, 2, 0.1);
    const Signal after = noise(100, 3, 0.1);
    CFirFilter filter;
    filter.setTaps(before);
    // Counting starts after the first taps are set; later taps of the same length must need no
    // memory.
    const KernelHeap heap;

    EXPECT_LT(largestDifference(filtered(filter, std::span(input).first(1000)), convolved(input, before)), 1e-5);
    filter.setTaps(after);
    // Replacing the taps by equal ones keeps the history: the next output continues the
    // convolution of the whole input.
    filter.replaceTaps(after);
    EXPECT_LT(largestDifference(tail(convolved(input, after), 2000), filtered(filter, tail(input, 2000))), 1e-5);
    filter.reset();
    EXPECT_LT(largestDifference(convolved(input, after), filtered(filter, input)), 1e-5);
    // Other taps, in contrast, start from silence here, since the result equals a convolution from
    // the first sample on.
    filter.replaceTaps(before);
    EXPECT_LT(largestDifference(convolved(input, before), filtered(filter, input)), 1e-5);
    EXPECT_EQ(heap.requests(), 0);
}

TEST(FirFilter, TheDirectFormDropsTheDelayOnceAfterAResetOrNewTaps) {
    const auto direct = &CFirFilter::processDirect;
    const Signal taps{1, 10, 100, 1000};
    CFirFilter filter;
    filter.setTaps(taps);
    // The plain sums would be 1, 12 and 123, as 3 + 2 * 10 + 1 * 100 = 123; the first two are
    // dropped.
    EXPECT_EQ(filtered(filter, Signal{1, 2, 3}, direct), Signal{123});
    filter.setTaps(taps);
    EXPECT_EQ(filtered(filter, Signal{4, 5}, direct), (Signal{1234, 2345}));
    filter.reset();
    // A block of one sample gives nothing after the reset, but the next gives 7 + 6 * 10 = 67
    // without a further drop.
    EXPECT_EQ(filtered(filter, Signal{6}, direct), Signal{});
    EXPECT_EQ(filtered(filter, Signal{7}, direct), Signal{67});

    // The 9 must survive both calls: neither an empty block nor a refused one writes the count.
    unsigned count = 9;
    EXPECT_EQ(filter.processDirect(nullptr, nullptr, 0, &count), CFirFilter::kOk);
    EXPECT_EQ(filter.processDirect(taps.data(), nullptr, 1, &count), CFirFilter::kNullPointer);
    EXPECT_EQ(count, 9u);
}

TEST(FirFilter, ANewLengthStartsFromTheNewestSamplesOfTheDirectForm) {
    CFirFilter filter;
    filter.setTaps(Signal(4, 1));
    filtered(filter, Signal{1, 2, 3, 4, 5}, &CFirFilter::processDirect);
    filter.setTaps(Signal{1, 10, 100, 1000, 10000, 100000});
    // The old length of 4 kept the samples 2 to 5, so the sixth tap meets a zero: 6 + 50 + 400 +
    // 3000 + 20000 = 23456.
    EXPECT_EQ(filtered(filter, Signal{6}), Signal{23456});
    filter.setTaps(Signal{1, 10, 100});
    // The 6 went through process and is not in the direct form's history, hence 7 + 5 * 10 + 4 *
    // 100 = 457.
    EXPECT_EQ(filtered(filter, Signal{7}), Signal{457});
}

TEST(FirFilter, SurvivesHavingNoTapsAndNoMemory) {
    CFirFilter filter;
    filter.reset();
    EXPECT_EQ(filtered(filter, Signal{1, 2}), (Signal{0, 0}));
    filter.setTaps(Signal{2});
    const KernelHeap dry(0);
    // The failed change must leave the old single tap working, which doubles the input.
    EXPECT_THROW(filter.setTaps(Signal{3, 3}), std::bad_alloc);
    EXPECT_EQ(filtered(filter, Signal{1, 2}), (Signal{2, 4}));
}

} // namespace
} // namespace tessaron
