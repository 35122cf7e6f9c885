/*
 * Compares designFirFromDb with its formula evaluated directly, then runs it on two threads at
 * once. Both tests go through designed(), which turns a curve in decibels into taps.
 */
#include "framework/fir_design.h"

#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <future>

namespace tessaron {
namespace {

using namespace test;

Signal designed(const Signal& dbCurve) {
    // The ones make a tap that is never written stand out, above all the last, which must be 0.
    Signal taps(kDesignedTaps, 1);
    designFirFromDb(std::span(taps).first<kDesignedTaps>(), std::span(dbCurve).first<kDesignBins>());
    return taps;
}

TEST(FirDesign, TheTapsAreTheWindowedCosineTransformAroundTap511) {
    const Signal dbCurve = noise(512, 1, 20);
    Signal gains(512);
    std::ranges::transform(dbCurve, gains.begin(), fromDb);
    Signal expected(1024);
    for (int n = 0; n < 1023; ++n) {
        // The gains are bins 0 to 511 of a 1024-point spectrum. Doubling the sum adds the mirrored
        // bins, and gains[0] is taken off once because bin 0 has no mirror.
        const double response = (2 * spectrumAt(gains, n - 511, 1024).real() - gains[0]) / 1024;
        expected[n] = static_cast<float>(response * (0.5 - 0.5 * std::cos(kTwoPi * n / 1023)));
    }
    const Signal taps = designed(dbCurve);
    EXPECT_LT(largestDifference(taps, expected), 1e-6);
    EXPECT_EQ(taps.front(), 0);
    EXPECT_EQ(taps.back(), 0);
}

TEST(FirDesign, TwoThreadsDesignAtOnce) {
    const auto designOften = [](const Signal& dbCurve, const Signal& expected) {
        for (int round = 0; round < 50; ++round)
            ASSERT_EQ(designed(dbCurve), expected);
    };
    const Signal first = noise(512, 1, 20);
    const Signal second = noise(512, 2, 20);
    const Signal secondTaps = designed(second);
    // The expected taps are computed on this thread before the other one starts, so they come from
    // undisturbed runs.
    const auto other = std::async(std::launch::async, designOften, first, designed(first));
    designOften(second, secondTaps);
}

} // namespace
} // namespace tessaron
