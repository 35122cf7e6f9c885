/*
 * Drives the comb filter as a host would and measures what is left of hums and impulses, then
 * tests the parts that track the fundamental on single blocks. The helpers turn hertz into
 * parameter values, and the fixture turns the fundamental back into hertz. Fundamental and limit
 * bound each other, so the order in which a test sets them decides which one gives way. A tracker
 * keeps state from block to block, and for that reason the tests use a new one for each course
 * they follow.
 */
#include "plugins/tineline/plugin.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaron::tineline;
using test::responseDb;
using test::Signal;

constexpr size_t kSecond = 16000;
constexpr double kRateHz = kSecond;

// Maps 45 to 1000 Hz onto 1 to 0. The added half hertz aims at the middle of a whole hertz, so
// that rounding in the float cannot tip the value into the one below when the fraction is cut: 60
// is set as 60.5 and shown as 60.
float fundamental(float frequencyHz) { return 1 - (frequencyHz + 0.5f - 45) / 955; }
// The same for 1 Hz up to half the rate. The rate has to be the one at which the plugin runs when
// the value is set.
float limit(float frequencyHz, float rateHz = kRateHz) { return 1 - (frequencyHz + 0.5f - 1) / (rateHz / 2 - 1); }

// The signal may not be longer than a block, as the copy goes on to the signal's end.
tessaron::ChannelBlock blockOf(const Signal& signal) {
    tessaron::ChannelBlock block;
    std::ranges::copy(signal, block.begin());
    return block;
}

class Tineline : public testing::Test {
protected:
    std::string frequencies() const { return plugin.display("CFreq") + " " + plugin.display("Limit"); }
    double shownFundamentalHz() const { return 1000 - 955 * plugin.get("CFreq"); }

    /// What is left of a hum at the end of so many seconds.
    double humGainDb(double humHz, size_t seconds) {
        // The hum has an amplitude of 1, so its level at the output is the gain. Measuring the
        // last second alone leaves out the time the filter needs to settle.
        const Signal output = plugin.stream(test::sine(seconds * kSecond, humHz, kRateHz, 1));
        return test::toneDb(test::tail(output, kSecond), humHz, kRateHz);
    }

    test::Plugin plugin{test::entryOf<CombVST>};
};

TEST_F(Tineline, TunedTo60HzItRemovesTheHumAndPassesWhatLiesAboveTheLimit) {
    EXPECT_EQ(plugin.text(vst::effGetEffectName), "Comb (no editor)");
    EXPECT_EQ(frequencies(), "59 1000");
    plugin.set("CFreq", fundamental(60));
    EXPECT_LT(humGainDb(60, 2), -60);

    // A second of silence lets the hum drain from the filter, which would otherwise lie over the
    // impulse response.
    plugin.stream(Signal(kSecond));
    const Signal response = plugin.impulseResponse(4096);
    // One period of 60 Hz is 16000 / 60 = 266.7 samples, rounded to 267; the remaining 511 are the
    // delay of the other filter in the path.
    EXPECT_EQ(std::ranges::max_element(response) - response.begin(), 267 + 511);
    for (int f = 1100; f < 8000; f += 7)
        EXPECT_NEAR(responseDb(response, f, kRateHz), 0, 0.02) << f;
}

TEST_F(Tineline, EachModeNotchesItsHarmonicsToTheDepthAtEveryRate) {
    struct Case {
        float mode;
        const char* name;
        double notchedHz, passedHz;
    };
    plugin.set("CFreq", fundamental(50));
    // The depth is rounded to 20 dB, a factor of 0.1. The expected gains follow from half of it:
    // 0.05 in a notch and 1 - 0.05 between notches.
    plugin.set("Depth", 1 - 19.6f / 120);
    for (const float rateHz : {8000.0f, 44100.0f, 96000.0f}) {
        plugin.setSampleRate(rateHz);
        plugin.set("Limit", limit(1000, rateHz));
        // With a fundamental of 50 Hz, 150 is the third harmonic and 200 the fourth, so Even and
        // Odd swap them. 175 lies midway between two harmonics and passes in the mode that notches
        // them all.
        for (const Case& c : {Case{0, "All", 150, 175}, Case{0.3f, "Even", 200, 150}, Case{0.75f, "Odd", 150, 200}}) {
            plugin.set("Harm", c.mode);
            EXPECT_EQ(plugin.display("Harm"), c.name);
            const Signal response = plugin.impulseResponse();
            EXPECT_NEAR(responseDb(response, c.notchedHz, rateHz), test::toDb(0.05), 0.05) << c.name << rateHz;
            EXPECT_NEAR(responseDb(response, c.passedHz, rateHz), test::toDb(0.95), 0.05) << c.name << rateHz;
        }
    }
}

TEST_F(Tineline, TheFrequencyBeingMovedStopsAnOctaveFromTheOther) {
    plugin.set("CFreq", fundamental(800));
    EXPECT_EQ(frequencies(), "500 1000");
    // Going downwards keeps the new fundamental below the old one, where nothing stops it. The
    // limit, asked for 50 Hz, then halts at twice the fundamental, and the fundamental, asked for
    // 1000, cannot leave half the limit.
    for (int f = 499; f >= 45; f -= 7) {
        const std::string octave = std::to_string(f) + " " + std::to_string(2 * f);
        plugin.set("CFreq", fundamental(f));
        plugin.set("Limit", limit(50));
        EXPECT_EQ(frequencies(), octave);
        plugin.set("CFreq", 0);
        EXPECT_EQ(frequencies(), octave);
    }
}

TEST_F(Tineline, TheLimitScalesWithTheRateButOutlastsTheSwitchAndAnEntryAsText) {
    plugin.echoAutomation();
    plugin.setSampleRate(48000);
    EXPECT_EQ(frequencies(), "59 2999");
    plugin.set("CFreq", fundamental(900));
    plugin.set("Resamp", 1);
    EXPECT_EQ(frequencies(), "900 2999");
    // Back at the full rate, a change to 8000 Hz would scale the limit from 2999 to about 500.
    // That is below the octave over 900, so it ends at 1800.
    plugin.set("Resamp", 0);
    plugin.setSampleRate(8000);
    EXPECT_EQ(frequencies(), "900 1800");
    // A limit entered as text keeps its hertz through the next rate change, where a scaled one
    // would grow twelvefold.
    plugin.as<CombVST>().setParameterText(kLimit, "2500");
    plugin.setSampleRate(96000);
    EXPECT_EQ(plugin.as<CombVST>().getParameterText(kLimit), "2500");
}

TEST_F(Tineline, AReopenedProjectSoundsAsItWasSaved) {
    test::Plugin reopened("TinelineHeadless");
    plugin.setSampleRate(48000);
    reopened.setSampleRate(48000);
    // Moves the limit away from its default, so that the replay has to restore it against a
    // setting that is in the way.
    reopened.set("Limit", 1);
    plugin.set("Resamp", 1);
    plugin.set("Limit", limit(1300));
    // Asks for 1000 Hz but is held at half the limit, so the saved values include a fundamental
    // that depends on the limit.
    plugin.set("CFreq", 0);
    reopened.replay(plugin.values());
    EXPECT_TRUE(reopened.impulseResponse() == plugin.impulseResponse());
}

TEST_F(Tineline, TrackingFindsTheHumFrom59HzAndStartsAgainFromANewSetting) {
    plugin.as<CombVST>().setAdaptation(true);
    plugin.stream(Signal(kSecond));
    EXPECT_NEAR(shownFundamentalHz(), 59, 0.001) << "silence moves nothing";

    // Nineteen seconds are left for tracking before the last one is measured.
    EXPECT_LT(humGainDb(60, 20), -60);
    EXPECT_NEAR(shownFundamentalHz(), 60, 0.2);
    plugin.set("CFreq", fundamental(49));
    EXPECT_LT(humGainDb(50, 20), -60);
    EXPECT_NEAR(shownFundamentalHz(), 50, 0.2);
}

TEST(TinelineTracker, ScoresAsTheDirectCorrelationDoes) {
    // The constant 0.1 counts because a wave cut off by the end of the block need not sum to zero.
    const auto block = blockOf(test::mixed(test::noise(2048), Signal(2048, 0.1f)));
    CombMeasure measure;
    measure.setBlock(block);
    // Odd and even periods, some longer than the block of 2048 samples, of which a part of the
    // wave then goes unused.
    for (const int period : {106, 107, 267, 1024, 2047, 2399, 2400}) {
        // One period of a square wave. With an odd period the middle sample is 0 and the two at
        // the ends are reduced to 0.75, which keeps the sum at zero: 107 has 53 samples on either
        // side of the middle.
        std::vector<double> wave(period, -1);
        std::fill_n(wave.begin(), period / 2, 1);
        if (period % 2 == 1) {
            wave[period / 2] = 0;
            wave.front() = 0.75;
            wave.back() = -0.75;
        }
        double best = 0;
        for (int phase = 0; phase < period; ++phase) {
            double correlation = 0;
            // The period is added before the remainder is taken, so that the index stays positive
            // for phases beyond i.
            for (int i = 0; i < 2048; ++i)
                correlation += wave[(i + period - phase) % period] * block[i];
            best = std::max(best, std::abs(correlation));
        }
        EXPECT_NEAR(measure.score(period), best, 0.005) << period;
    }
}

TEST(TinelineTracker, FollowsALargeStepAtOnceAndASmallOneAfterFiveBlocks) {
    const auto hum = blockOf(test::sine(2048, 62.5, kRateHz));
    // The hum is 3.5 Hz above the start. The first block moves 0.105 Hz towards it, which is not
    // passed on yet; after the second the sum is about 0.21 and the answer 59.2.
    FundamentalTracker seeking, locked;
    EXPECT_FLOAT_EQ(seeking.trackBlock(hum, kRateHz, 59), 59) << "3 % of the way are 0.1 Hz";
    EXPECT_FLOAT_EQ(seeking.trackBlock(hum, kRateHz, 59), 59.2f);

    locked.trackBlock(hum, kRateHz, 62.5f);
    EXPECT_FLOAT_EQ(locked.trackBlock(hum, kRateHz, 63), 62.5f);
    // A change of 0.1 Hz is too small to be taken at once: four blocks give back the setting they
    // got, and the fifth corrects it.
    for (int block = 1; block <= 5; ++block)
        EXPECT_FLOAT_EQ(locked.trackBlock(hum, kRateHz, 62.4f), block < 5 ? 62.4f : 62.5f) << block;
}

TEST(TinelineTracker, RumbleCannotDragItBelow40Hz) {
    const auto rumble = blockOf(test::sine(2048, 37, 8000));
    FundamentalTracker tracker;
    float fundamentalHz = 45;
    // Each answer is the setting for the next block, so that small steps could add up to 37 Hz if
    // nothing held them at 40.
    for (int block = 0; block < 400; ++block)
        fundamentalHz = tracker.trackBlock(rumble, 8000, fundamentalHz);
    EXPECT_NEAR(fundamentalHz, 40, 0.1);
}

} // namespace
