/*
 * Checks a level processor in its two modes, an automatic gain and a limiter with compressor and
 * expander, and then the limiter's curve by itself. Most tests feed a constant level and read the
 * last output sample, so the gain is the only thing that can change it. Times are checked by
 * counting samples, at 16000 Hz unless a test sets another rate.
 */
#include "plugins/levelor/lce.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using tessaron::levelor::Lce;
using test::Signal;
using test::toDb;

// Turns decibels into the parameter's range: 0 dB is 0, -25 dB is 0.25 and -100 dB is 1.
float level(float db) { return -db / 100; }
// The parameter runs backwards: a ratio of 1 is 1 and a ratio of 99 is 0, so 4 becomes 1 - 3 / 98,
// about 0.969.
float ratio(float value) { return 1 - (value - 1) / 98; }

class Levelor : public testing::Test {
protected:
    /// The level at which a steady input comes out in the end.
    double settledDb(double inputDb) { return toDb(plugin.stream(Signal(32768, test::fromDb(inputDb))).back()); }

    // Short times let the envelope settle well within the 32768 samples that settledDb() streams.
    void chooseQuickLimiter() {
        plugin.set("GainMd", 1);
        plugin.set("Attack", 0.96f); // 10 ms
        plugin.set("Relea", 1);      // 50 ms
        plugin.set("LookA", 1);      // 1 ms
    }

    test::Plugin plugin{"LevelorHeadless"};
};

TEST_F(Levelor, ByDefaultItOnlyDelaysBy3MsAndClamps) {
    EXPECT_EQ(plugin.text(vst::effGetEffectName), "Gain Stage (no editor)");
    // Just below 1 is still the automatic gain; the limiter tests set exactly 1.
    plugin.set("GainMd", 0.999f);
    const Signal input = test::noise(10000, 1, 1.5);
    for (const auto& [rateHz, delay] : {std::pair{16000.0f, 48}, {96000.0f, 288}}) {
        // Silence first, so that the output can be expected to begin with zeros for the length of
        // the delay, whatever the pass before left behind.
        plugin.stream(Signal(4096));
        plugin.setSampleRate(rateHz);
        Signal expected(input.size());
        std::transform(input.begin(), input.end() - delay, expected.begin() + delay,
                       [](float sample) { return std::clamp(sample, -0.999999f, 0.999999f); });
        EXPECT_TRUE(plugin.render(input) == expected) << rateHz;
    }
}

TEST_F(Levelor, TheAutomaticGainRaisesQuietPassagesToAQuarterOfFullScale) {
    plugin.set("Gain", 0.695f);
    EXPECT_EQ(plugin.display("Gain"), "30");
    // The gain stops at 30 dB for the first level. The second needs only about 18 dB to reach a
    // quarter, and the third is already louder than that and is not turned down.
    for (const auto& [inputDb, outputDb] : {std::pair{-60.0, -30.0}, {-30.0, toDb(0.25)}, {-6.0, -6.0}})
        EXPECT_NEAR(settledDb(inputDb), outputDb, 0.01);
}

TEST_F(Levelor, TheAutomaticGainRecoversByOneNeperInTheReleaseTime) {
    plugin.set("Gain", 0);
    // A release of about 100 ms, or 1600 samples, the distance between the two readings below.
    plugin.set("Releas", 1 - 99.5f / 999);
    Signal drop(8000, 0.001f);
    std::fill_n(drop.begin(), 2000, 0.25f);
    const Signal output = plugin.render(drop);
    // The input is the same at both readings, so their ratio is that of the gains. From 0.25 to
    // 0.001 the gain has ln 250, about 5.5 nepers, to climb, so it is still rising at the second
    // reading.
    EXPECT_NEAR(std::log(output[3000 + 1600] / output[3000]), 1, 0.005);
}

TEST_F(Levelor, TheLimiterLimitsCompressesAndExpandsAroundItsInitialLevels) {
    chooseQuickLimiter();
    plugin.set("CRatio", ratio(4));
    plugin.set("ERatio", ratio(2.5));
    plugin.set("Limit", level(0));
    plugin.set("Compre", level(0));
    // These results need a limit of -10 dB and a threshold of -50 dB, so neither of the 0 dB
    // settings above has taken effect. At -30 the output is -10 - 20 / 4 = -15; at -60 it is -20
    // at the threshold less 10 * 2.5, which gives -45.
    for (const auto& [inputDb, outputDb] : {std::pair{-3, -10}, {-10, -10}, {-30, -15}, {-50, -20}, {-60, -45}})
        EXPECT_NEAR(settledDb(inputDb), outputDb, 0.01) << inputDb;
}

TEST_F(Levelor, ARefusedLevelIsShownButNotAppliedUnlessAProjectRestoresIt) {
    chooseQuickLimiter();
    plugin.set("CRatio", ratio(2));
    plugin.set("ERatio", ratio(1));
    plugin.set("Compre", level(-25));
    plugin.set("Limit", level(-5));
    const std::vector<float> saved = plugin.values();

    // The limit would meet the threshold of -25 dB, so it is refused: the display follows the
    // parameter while the sound stays limited at -5.
    plugin.set("Limit", level(-25));
    EXPECT_EQ(plugin.display("Limit"), "-25");
    EXPECT_NEAR(settledDb(0), -5, 0.01);

    // Both levels are moved away and accepted, which puts the saved threshold of -25 above the
    // current limit of -40. Restoring must bring back both: with the threshold still at -60, the
    // result would be -5 - 40 / 2 = -25.
    plugin.set("Compre", level(-60));
    plugin.set("Limit", level(-40));
    plugin.replay(saved);
    EXPECT_NEAR(settledDb(-45), -35, 0.01) << "10 dB of gain from the threshold down";
}

TEST_F(Levelor, TheLimitersEnvelopeCovers95PercentOfAStepInItsTimes) {
    chooseQuickLimiter();
    Signal step(8000, 0.4f);
    std::fill_n(step.begin() + 4000, 2000, 0.8f);
    const Signal output = plugin.render(step);
    // Above the limit the gain is the limit divided by the envelope, so the envelope can be worked
    // out from input and output. The delay does not disturb this, because the input is constant
    // for longer than the look-ahead before each reading.
    const auto envelopeAfter = [&](int samples) { return step[samples - 1] * test::fromDb(-10) / output[samples - 1]; };
    // 160 samples are the 10 ms of attack and 800 the 50 ms of release. Each leaves e^-3, about
    // 5%, of the step of 0.4, so the envelope should be near 0.780 and then 0.420.
    EXPECT_NEAR(envelopeAfter(4000 + 160), 0.8 - 0.4 * std::exp(-3), 0.001);
    EXPECT_NEAR(envelopeAfter(6000 + 800), 0.4 + 0.4 * std::exp(-3), 0.001);

    plugin.set("Attack", 1);
    plugin.stream(Signal(2048, 3e38f));
    // The silence lasts about 41 release times, a fall by e^-123, which is ample for an envelope
    // of 3e38. One that had become infinite would never come down.
    plugin.stream(Signal(32768));
    EXPECT_NEAR(settledDb(-3), -10, 0.5) << "after samples that would overflow an instant attack";
}

TEST_F(Levelor, TheLookAheadKeepsItsTimeAtEveryRate) {
    plugin.set("GainMd", 1);
    plugin.set("ERatio", ratio(1));
    // A quarter of a second at each rate, found as the position of the impulse's peak; at 96000 Hz
    // the expected peak is one sample short of 24000.
    for (const auto& [rateHz, delay] : {std::pair{16000.0f, 4000}, {44100.0f, 11025}, {96000.0f, 23999}}) {
        plugin.setSampleRate(rateHz);
        const Signal response = plugin.impulseResponse(30000);
        EXPECT_EQ(std::ranges::max_element(response) - response.begin(), delay);
    }
}

TEST(LevelorCurve, FollowsTheExactCurveToTheRoundingOfItsSteepestSlope) {
    for (const Lce::Curve curve : {Lce::Curve{-10, -50, 99, 99}, {0, -100, 1, 1}, {-20, -35, 3, 2}}) {
        for (int step = -13000; step <= 4000; ++step) {
            const auto input = static_cast<float>(test::fromDb(step / 100.0));
            const double inputDb = std::max(toDb(input), -120.0);
            // The curve in decibels: flat above the limit, compressed down to the threshold,
            // expanded below it. With the third curve an input of -40 gives -20 - 15 / 3 - 5 * 2 =
            // -35, a gain of 5 dB.
            const double outputDb =
                curve.limitDb +
                (std::clamp<double>(inputDb, curve.compressDb, curve.limitDb) - curve.limitDb) / curve.compressRatio +
                std::min(inputDb - curve.compressDb, 0.0) * curve.expandRatio;
            // The expander multiplies any rounding of the input level by its ratio, so the
            // tolerance grows with it. The 1e-37 is for gains near or below the smallest normal
            // float, where a relative tolerance means nothing.
            const double gain = test::fromDb(outputDb - inputDb), toleranceDb = 2e-5 * curve.expandRatio;
            ASSERT_NEAR(curve.gainForLevel(input), gain, gain * (test::fromDb(toleranceDb) - 1) + 1e-37) << inputDb;
        }
    }
}

} // namespace
