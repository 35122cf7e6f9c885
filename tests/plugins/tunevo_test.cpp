/*
 * Checks the eight-band equalizer against the analogue formula of a peaking band, and its
 * parameters against the rules that tie them together. The settings go in through one helper in an
 * order the plugin can accept, and come out as sound, as values or, from the class itself, as the
 * curves and levels meant for an editor. The bands follow one another, so their gains multiply and
 * add up in decibels. Width and frequency limit each other, and both depend on the rate, so a test
 * has to set the rate before the bands.
 */
#include "plugins/tunevo/plugin.h"
#include "tests/support/fake_editor.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaron::tunevo;
using test::Signal;

// The frequency goes before the width, because it decides how wide the band may be. The rate has
// to be the plugin's own at that moment, since frequencies are fractions of half of it.
void setBand(test::Plugin& plugin, int b, const Band& band, float rateHz = 16000) {
    plugin.set(kFrequency + b, 1 - band.frequencyHz / (rateHz / 2));
    plugin.set(kWidth + b, 1 - (band.width - 0.1667f) / 3.2816f);
    plugin.set(kBoost + b, (16 - band.boostDb) / 76);
    plugin.set(kActive + b, band.active);
}

// Undoes the scaling in setBand: 3.4483 is 0.1667 + 3.2816. The width is a multiple of the centre
// frequency, not a number of hertz.
double widthOf(const test::Plugin& plugin, int b) { return 3.4483 - 3.2816 * plugin.get(kWidth + b); }

/// The analogue peaking band that the bilinear transform maps onto a section.
std::complex<double> idealGain(const Band& band, double frequencyHz, double rateHz) {
    // The bilinear transform squeezes the frequency axis by a tangent. Centre, width and the
    // frequency asked for are warped alike, so that the analogue formula gives the digital gain.
    const auto warped = [&](double hz) { return std::tan(std::numbers::pi * hz / rateHz); };
    const std::complex<double> s(0, warped(frequencyHz));
    const double centre = warped(band.frequencyHz), bandwidth = warped(band.frequencyHz * band.width);
    // At the centre s * s and centre * centre cancel, the fraction is 1 and the boost remains; far
    // from it the fraction goes to 0 and the gain to 1.
    return 1.0 + (test::fromDb(band.boostDb) - 1) * bandwidth * s / (s * s + bandwidth * s + centre * centre);
}

class Tunevo : public testing::Test {
protected:
    test::Plugin plugin{"TunevoHeadless"};
};

class TunevoClass : public testing::Test {
protected:
    test::Plugin plugin{test::entryOf<TunevoVST>};
    TunevoVST& eq = plugin.as<TunevoVST>();
};

TEST_F(Tunevo, IsTransparentAtItsDefaultsAndAfterAResetButForTheClip) {
    const Signal input = test::noise(5000, 1, 0.9);
    const std::vector<float> defaults = plugin.values();
    EXPECT_EQ(plugin.render(input), input);
    setBand(plugin, 7, {1000, 1, 12, true});
    EXPECT_NE(plugin.render(input), input);
    // Parameter 42 is the reset: setting it puts all values back to their defaults.
    plugin.set(42, 0);
    EXPECT_EQ(plugin.values(), defaults);
    EXPECT_EQ(plugin.render(input), input);

    // This is a gain of 20 dB, a factor of ten. 0.05 becomes 0.5, 0.2 would be 2 and is clipped,
    // and -3e38 would leave the range of a float and still has to end at the negative clip level.
    plugin.set("OutGain", 80.0f / 120);
    EXPECT_LT(test::largestDifference(plugin.render(Signal{0.05f, 0.2f, -3e38f}), Signal{0.5f, 0.999999f, -0.999999f}),
              5e-7);
    EXPECT_EQ(plugin.display("OutGain") + " " + plugin.display("8Boost") + plugin.display("ShInAct"), "0.67 0.21");
}

TEST_F(Tunevo, EightBandsMultiplyAndSoundAsTheirCurveShows) {
    constexpr Band kBands[] = {{100, 1, 6, true},       {300, 0.5f, -12, true}, {700, 3, 4, true},
                               {1000, 0.2f, -60, true}, {2000, 0.3f, 9, true},  {3000, 1, -5, true},
                               {5000, 0.4f, 3, true},   {7000, 0.2f, -20, true}};
    test::Plugin shown(test::entryOf<TunevoVST>);
    for (int b = 0; b < kBandCount; ++b) {
        setBand(plugin, b, kBands[b]);
        setBand(shown, b, kBands[b]);
    }
    // The response begins just before the end of a block, and so crosses the seam.
    Signal click(8192);
    // Sample 2038 is ten before the end of a block of 2048. The height of 0.25 is taken out again
    // in decibels below.
    click[2038] = 0.25f;
    const Signal response = plugin.render(click);
    const std::vector<float> curve = shown.as<TunevoVST>().traces().activeDb;
    // The 512 points cover 0 to 8000 Hz, so bin 64 is 1000 Hz.
    ASSERT_EQ(curve.size(), 512);
    for (size_t bin = 0; bin < curve.size(); ++bin) {
        const double hz = 8000.0 * static_cast<double>(bin) / 512;
        double idealDb = 0;
        for (const Band& band : kBands)
            idealDb += test::toDb(std::abs(idealGain(band, hz, 16000)));
        EXPECT_NEAR(test::responseDb(response, hz, 16000) - test::toDb(0.25), idealDb, 0.005) << hz;
        EXPECT_NEAR(curve[bin], idealDb, 0.005) << hz;
    }
}

TEST_F(Tunevo, TheLowestBandIsInTuneAtTheHighestRate) {
    plugin.setSampleRate(96000);
    // A frequency of 0 is held at the lowest allowed, 10 Hz. The band is then under 2 Hz wide and
    // settles slowly, so more than two seconds pass before the last one is measured.
    setBand(plugin, 0, {0, 0.1667f, -40, true}, 96000);
    EXPECT_NEAR(test::toneDb(test::tail(plugin.stream(test::sine(300000, 10, 96000, 1)), 96000), 10, 96000), -40, 0.1);
}

TEST_F(Tunevo, ABandThatWasOffJoinsInWithoutSettling) {
    test::Plugin alwaysOn("TunevoHeadless");
    setBand(alwaysOn, 2, {50, 0.2f, 6, true});
    setBand(plugin, 2, {50, 0.2f, 6, false});
    // An odd length leaves both plugins in the middle of a block when the band is switched on.
    // Exact equality then shows that the filter was running while the band was off.
    const Signal input = test::sine(4097, 50, 16000, 0.2);
    alwaysOn.stream(input);
    plugin.stream(input);
    plugin.set("3Active", 1);
    EXPECT_EQ(plugin.render(input), alwaysOn.render(input));
}

// The setting is made while there is one channel, and yet it has to be in force in the second when
// that appears.
TEST_F(Tunevo, ABandSetInMonoReachesTheRightChannel) {
    plugin.setChannelCount(1);
    setBand(plugin, 0, {1000, 1, -20, true});
    plugin.setChannelCount(2);
    const Signal input = test::sine(4096, 1000, 16000, 1);
    EXPECT_NEAR(test::toneDb(plugin.render(test::Stereo{input, input})[1], 1000, 16000), -20, 0.01);
}

TEST_F(Tunevo, TheWidthGivesWayToTheFrequencyAndStaysThere) {
    std::vector<int32_t> announced;
    plugin.onMessage = [&](const host::Message& message) {
        announced.push_back(message.index);
        return 0;
    };
    setBand(plugin, 1, {4000, 3, 0, true});
    // Width times frequency may reach 0.475 of the rate, 7600 Hz here: at 4000 Hz that is 1.9.
    // Going down to 800 Hz does not bring the 3 back, and going up to 7600 Hz cuts the width
    // further to 1.
    EXPECT_NEAR(widthOf(plugin, 1), 1.9, 1e-5);
    plugin.set("2CntFrq", 0.9f);
    EXPECT_NEAR(widthOf(plugin, 1), 1.9, 1e-5);
    plugin.set("2CntFrq", 0.05f);
    EXPECT_NEAR(widthOf(plugin, 1), 1, 1e-5);
    // Over the whole sequence the host is told of the width once.
    EXPECT_EQ(announced, std::vector<int32_t>{kWidth + 1});
}

TEST_F(Tunevo, TheResampleSwitchKeepsHzAndTurnsOffWhatNoLongerFits) {
    plugin.echoAutomation();
    plugin.setSampleRate(48000);
    setBand(plugin, 0, {2000, 1, -12, true}, 48000);
    setBand(plugin, 1, {7800, 1, 16, true}, 48000);
    setBand(plugin, 2, {12000, 1.5f, 16, true}, 48000);
    plugin.set("Resamp", 1);
    // The tone itself has half the full amplitude, -6.02 dB, to which the band's -12 is added.
    EXPECT_NEAR(test::toneDb(plugin.render(test::sine(12000, 2000, 48000)), 2000, 48000), -6.02 - 12, 0.05);
    // 7800 Hz still lies below half of 16000 and keeps its hertz, 1 - 7800 / 8000 = 0.025, but the
    // band is switched off. 12000 Hz does not fit and goes to the top.
    EXPECT_NEAR(plugin.get("2CntFrq"), 0.025, 1e-6);
    EXPECT_EQ(plugin.get("3CntFrq"), 0);
    EXPECT_EQ(plugin.get("2Active") + plugin.get("3Active"), 0);
    // The top frequency counts as 0.499 of the rate, so the width of 1.5 shrinks to 0.475 / 0.499,
    // about 0.95.
    EXPECT_NEAR(widthOf(plugin, 2), 0.475 / 0.499, 1e-5);
}

TEST_F(Tunevo, ABandAtHalfTheRateDiesAway) {
    // The filter runs at 0.499 of the rate, 7984 Hz, instead of at half of it, where the ringing
    // would not fade. The long response gives it time to do so.
    setBand(plugin, 0, {8000, 3, 16, true});
    const Signal response = plugin.impulseResponse(1 << 17);
    EXPECT_NEAR(test::responseDb(response, 0.499 * 16000, 16000), 16, 0.01);
    EXPECT_LT(test::rms(test::tail(response, 1000)), 1e-9);
}

TEST_F(TunevoClass, BandsScaleWithTheRateUnlessOneWasJustEnteredAsText) {
    setBand(plugin, 0, {1000, 1, -12, true});
    plugin.setSampleRate(48000);
    EXPECT_NEAR(test::responseDb(plugin.impulseResponse(), 3000, 48000), -12, 0.01);
    plugin.set("2Active", 1);
    // The entry as text makes the next rate change keep hertz for the other bands too: the first
    // stays at 3000 instead of falling back to 1000. The second is brought down from 12000 to 7600
    // and switched off.
    eq.setParameterText(2, "12000");
    plugin.setSampleRate(16000);
    EXPECT_EQ(eq.getParameterText(1) + " " + eq.getParameterText(2), "3000 7600");
    EXPECT_EQ(plugin.get("2Active"), 0);
}

TEST_F(TunevoClass, GivesAnEditorItsTracesAndLevels) {
    setBand(plugin, 4, {2000, 1, 10, false});
    EXPECT_EQ(eq.traces().totalDb, Signal(512, -120));
    plugin.set("ShInAct", 1);
    // Parameter 67 zooms in and doubles the curve to 1024 points, so bin 256 is now 2000 Hz, the
    // centre of the band. Being off, the band appears in the total and not in the active curve.
    plugin.set(67, 0);
    EXPECT_EQ(eq.traces().activeDb, Signal(1024, 0));
    EXPECT_NEAR(eq.traces().totalDb[256], 10, 1e-4);

    test::FakeEditor::attachTo(eq).open(nullptr);
    plugin.stream(test::Stereo{Signal(4096, 0.5f), Signal(4096, 0.25f)});
    EXPECT_EQ(eq.levelDb(0), -12);
    EXPECT_EQ(eq.levelDb(1), -24);
}

} // namespace
