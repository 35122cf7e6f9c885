/*
 * Checks the noise reduction by sound, mostly without an editor. Signals go through one plug-in
 * instance that keeps what it has learnt between calls, so a test can teach it with one signal and
 * measure it with the next. Until the warm-up is over the input passes unchanged; afterwards
 * whatever has been steady for long enough is reduced, weighted by the master in one mode and by
 * the twenty bands in the other.
 */
#include "plugins/hushwell/plugin.h"
#include "tests/support/fake_editor.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tessaron::hushwell;
using test::Signal;

constexpr size_t kDelay = 768;
constexpr size_t kSecond = 16000;

/// Six sub-windows of nine frames at 16000 Hz, less the two hops that the first reduced frame covers.
constexpr size_t kWarmUp = (6 * 9 - 2) * 512;

class Hushwell : public testing::Test {
protected:
    /// The output in step with the input.
    Signal reduce(Signal input) {
        // The added silence pushes the last input samples out of the delay, and cutting as many
        // samples off the front leaves an output that lines up with the input sample by sample.
        input.resize(input.size() + kDelay);
        const Signal output = plugin.render(input);
        return {output.begin() + kDelay, output.end()};
    }

    double changeInLastSecondDb(const Signal& input) {
        return test::toDb(test::rms(test::tail(reduce(input), kSecond)) / test::rms(test::tail(input, kSecond)));
    }

    test::Plugin plugin{"HushwellHeadless"};
    const Signal hiss = test::noise(4 * kSecond, 1, 0.1);
};

TEST_F(Hushwell, SteadyNoisePassesThroughTheWarmUpAndThenFallsBy7Db) {
    const Signal output = reduce(hiss);
    const auto changeDb = [&](size_t start, size_t length) {
        return test::toDb(test::rms(std::span(output).subspan(start, length)) /
                          test::rms(std::span(hiss).subspan(start, length)));
    };
    // Only the bin at half the rate is missing.
    EXPECT_LT(test::largestDifference(std::span(output).first(kWarmUp), hiss), 0.01);
    EXPECT_NEAR(changeDb(0, kWarmUp), 0, 0.02);
    // The reduction has to set in at once: it is measured over a single hop of 512 samples that
    // starts one hop after the warm-up.
    EXPECT_LT(changeDb(kWarmUp + 512, 512), -4);
    EXPECT_NEAR(changeDb(2 * kSecond, 2 * kSecond), -7, 0.7);
}

TEST_F(Hushwell, AToneThatSetsInPassesUntilItHasLastedLongEnoughToBeNoise) {
    Signal tone = test::sine(hiss.size() + kSecond, 1000, kSecond);
    // Two seconds of faint noise alone are more than the warm-up of 26624 samples, so the plug-in
    // is already reducing when the tone begins.
    std::fill_n(tone.begin(), 2 * kSecond, 0);
    const Signal output = reduce(test::mixed(test::noise(tone.size(), 1, 0.01), tone));
    // A level of -6.02 dB is the tone's full amplitude of 0.5, so its first second passes whole.
    // The last half second starts 2.5 seconds after the onset, and by then the tone counts as
    // noise.
    EXPECT_NEAR(test::toneDb(std::span(output).subspan(2 * kSecond, kSecond), 1000, kSecond), -6.02, 0.1);
    EXPECT_LT(test::toneDb(test::tail(output, kSecond / 2), 1000, kSecond), -50);
}

TEST_F(Hushwell, TheMasterOrTheBandsWeightTheReductionAndTheGainFollows) {
    // Bins 99 and 106, on either side of the edge between bands 4 and 5.
    const Signal input =
        test::mixed(test::sine(hiss.size(), 1546.875, kSecond, 0.1), test::sine(hiss.size(), 1656.25, kSecond, 0.1));
    const auto expectLevelsDb = [&](double lower, double upper) {
        const Signal output = plugin.stream(input);
        EXPECT_NEAR(test::toneDb(test::tail(output, kSecond), 1546.875, kSecond), lower, 0.1);
        EXPECT_NEAR(test::toneDb(test::tail(output, kSecond), 1656.25, kSecond), upper, 0.1);
    };
    plugin.set("Band4", 1);
    plugin.set("Band5", 0.1f);
    plugin.set("MAtten", 0.5f);
    // The master's 0.5 applies to both tones whatever the bands say: 0.1 * 0.5 = 0.05, which is
    // -26.02 dB.
    expectLevelsDb(-26.02, -26.02);
    plugin.set("Mode", 1);
    plugin.set("OutGain", 0.2f);
    // Now the bands count and the master does not. The tones of -20 dB keep factors of 1 and 0.1,
    // and the gain adds 6 dB: -20 + 6 = -14 and -20 - 20 + 6 = -34.
    expectLevelsDb(-14, -34);
    EXPECT_EQ(plugin.display("Band5") + " " + plugin.display("OutGain") + " " + plugin.display("Mode"),
              "90.0 6.0 AdvMode");
}

TEST_F(Hushwell, ClearingTheSwitchAndANewRateStartTheWarmUpAgain) {
    const std::function<void()> restarts[] = {[&] { plugin.set("Clear", 1); }, [&] { plugin.set("Resamp", 0); },
                                              [&] { plugin.setSampleRate(48000); }};
    const Signal second(hiss.begin(), hiss.begin() + kSecond);
    for (const auto& restart : restarts) {
        plugin.stream(hiss);
        // Setting the rate that is already in force must not restart anything. The second of noise
        // that follows is shorter than the warm-up, so after a restart it would pass unchanged
        // instead of falling by 5 dB.
        plugin.setSampleRate(16000);
        EXPECT_LT(changeInLastSecondDb(second), -5);
        restart();
        EXPECT_NEAR(changeInLastSecondDb(second), 0, 0.02);
    }
    EXPECT_EQ(plugin.get("Clear"), 0);
}

TEST_F(Hushwell, RecoversFromASampleWhosePowerOverflows) {
    Signal input = test::noise(12 * kSecond, 1, 0.1);
    // The square of 1e30 is far beyond the float range of about 3.4e38. Twelve seconds are some
    // seven warm-ups, time enough for the infinite power to drop out of the noise estimate.
    input[100] = 1e30f;
    EXPECT_LT(changeInLastSecondDb(input), -5);
}

TEST_F(Hushwell, CommandsMoveAllBandsAndTellTheHost) {
    std::map<int32_t, float> heard;
    plugin.onMessage = [&](const host::Message& message) {
        // Keeps the last value reported for each parameter. The map lives through all the cases,
        // so in the later ones a missing report would leave the value of the case before, such as
        // 0 where 1 is expected.
        if (message.opcode == vst::audioMasterAutomate)
            heard[message.index] = message.option;
        return 0;
    };
    struct Case {
        int32_t command;
        float first, last, firstAfter, lastAfter;
    };
    // Command 40 takes the bands to 0, 39 raises both by 0.3 so that the higher one arrives at 1,
    // and 41 and 42 move them by 0.01 up or down, stopping at 1 and 0. Command 43 changes no band,
    // so no report is looked for.
    for (const Case& c : {Case{40, 0.2f, 0.7f, 0, 0}, Case{39, 0.2f, 0.7f, 0.5f, 1}, Case{41, 0.995f, 0.5f, 1, 0.51f},
                          Case{42, 0.005f, 0.5f, 0, 0.49f}, Case{43, 0.2f, 0.7f, 0.2f, 0.7f}}) {
        plugin.set("Band1", c.first);
        plugin.set("Band20", c.last);
        plugin.set(c.command, 0);
        EXPECT_NEAR(plugin.get("Band1"), c.firstAfter, 1e-6) << c.command;
        EXPECT_NEAR(plugin.get("Band20"), c.lastAfter, 1e-6) << c.command;
        if (c.command != 43) {
            EXPECT_EQ(heard[plugin.indexOf("Band20")], plugin.get("Band20")) << c.command;
        }
    }
    plugin.set("Mode", 1);
    plugin.set(38, 0);
    // After command 38 the noise passes unreduced even when learnt, which in this mode means that
    // the bands stand at 1.
    EXPECT_NEAR(changeInLastSecondDb(hiss), 0, 0.02);
}

TEST(HushwellClass, GivesAnOpenEditorItsLevels) {
    test::Plugin plugin(test::entryOf<HushwellVST>);
    auto& reducer = plugin.as<HushwellVST>();
    test::FakeEditor::attachTo(reducer).open(nullptr);
    plugin.stream(test::Stereo{test::sine(8192, 1000, kSecond, 0.48), Signal(8192)});
    EXPECT_NEAR(reducer.levelDb(0), -12, 1);
    // Silence reads as exactly -96 rather than minus infinity, and nothing of the tone in the
    // first channel may leak into the second.
    EXPECT_EQ(reducer.levelDb(1), -96);
}

} // namespace
