/*
 * Applies each window to noise and compares the result with its formula in double precision, first
 * into a separate array and then in place, where the results must agree exactly. Further tests
 * look at the end samples, which some windows set to zero, and at the refusal of null pointers and
 * of fewer than three samples.
 */
#include "tests/support/guarded.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

namespace {

using test::Guarded;
using test::kTwoPi;
using test::Signal;

class Windows : public test::LevelTest {};

struct Window {
    const char* name;
    DspStatus (*apply)(const float* src, float* dst, int32_t len);
    double (*weight)(double position); ///< from 0 to 1
    double tolerance;
};

constexpr Window kWindows[] = {
    {"Hann", dspWindowHann, [](double x) { return 0.5 - 0.5 * std::cos(kTwoPi * x); }, 1.2e-7},
    {"Hamming", dspWindowHamming, [](double x) { return 0.54 - 0.46 * std::cos(kTwoPi * x); }, 1.2e-7},
    {"Blackman", dspWindowBlackman,
     [](double x) { return 0.42 - 0.5 * std::cos(kTwoPi * x) + 0.08 * std::cos(2 * kTwoPi * x); }, 2.4e-7},
    // Up to 160 additions in single precision, each off by as much as 2^-25.
    {"Bartlett", dspWindowBartlett, [](double x) { return 1 - std::abs(2 * x - 1); }, 5e-6},
};

TEST_P(Windows, FollowTheirFormulasInPlaceOrNot) {
    for (const Window& window : kWindows)
        for (const int32_t len :
             {3, 4, 5, 7, 8, 9, 14, 16, 18, 19, 31, 224, 225, 1023, 1025, 1026, 1279, 1281, 1282, 8191}) {
            const Signal input = test::noise(len);
            Signal expected(len);
            // Dividing by len - 1 puts the first sample at position 0 and the last at exactly 1;
            // three samples lie at 0, 0.5 and 1.
            for (int32_t i = 0; i < len; ++i)
                expected[i] = static_cast<float>(input[i] * window.weight(i / (len - 1.0)));
            Guarded<float> src(input), dst(len, len % 7);
            EXPECT_EQ(window.apply(src.data(), dst.data(), len), kDspOk);
            EXPECT_LT(test::largestDifference(dst.values(), expected), window.tolerance) << window.name << len;
            window.apply(src.data(), src.data(), len);
            EXPECT_TRUE(src.values() == dst.values()) << window.name << len << " in place";
        }
}

TEST_P(Windows, SomeClearTheirEndsWhateverTheyHold) {
    const auto clearsEnds = [](auto apply, int32_t len) {
        // Infinity times a weight of zero is NaN, so the ends come out as zero only if they are
        // stored as zero and not multiplied.
        Signal data(len, INFINITY);
        apply(data.data(), data.data(), len);
        return data.front() == 0 && data.back() == 0;
    };
    EXPECT_TRUE(clearsEnds(dspWindowHann, 3));
    EXPECT_TRUE(clearsEnds(dspWindowBartlett, 3));
    EXPECT_TRUE(clearsEnds(dspWindowBlackman, 100));
    // At this length the Bartlett window clears both ends only from level 5 up; the short case
    // above does so at all levels.
    EXPECT_EQ(clearsEnds(dspWindowBartlett, 100), level() >= 5);
}

TEST_P(Windows, NeedTwoArraysAndThreeSamples) {
    Guarded<float> data(3);
    for (const Window& window : kWindows) {
        // Both the pointers and the length are wrong here, and the pointers must be reported
        // first.
        EXPECT_EQ(window.apply(nullptr, nullptr, 2), kDspNullPointer) << window.name;
        EXPECT_EQ(window.apply(data.data(), nullptr, 3), kDspNullPointer) << window.name;
        EXPECT_EQ(window.apply(Signal(3).data(), data.data(), 2), kDspBadLength) << window.name;
    }
    EXPECT_TRUE(data.untouched());
}

FOR_EVERY_LEVEL(Windows);

} // namespace
