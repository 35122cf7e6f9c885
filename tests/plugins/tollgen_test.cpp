/*
 * Checks the filter types by their impulse responses, and the parameters by what the plugin
 * displays. Frequencies run against half the rate, so a parameter value means another frequency
 * after a rate change or the resample switch, and the tests compare hertz rather than values. The
 * two edges of a band hold each other at a distance, which makes the order of setting them matter.
 * The headless build serves most tests; those of the class itself reach for methods that a host
 * does not see.
 */
#include "plugins/tollgen/plugin.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using tessaron::tollgen::TollgenVST;
using test::responseDb;
using test::Signal;

constexpr double kRateHz = 16000;

// Value 1 is 0 Hz and value 0 half the rate: 5000 Hz is 0.375 at 16000 but about 0.79 at 48000.
// The rate has to be the one in force when the value is set.
float hz(float frequencyHz, float rateHz = kRateHz) { return 1 - frequencyHz / (rateHz / 2); }

class Tollgen : public testing::Test {
protected:
    test::Plugin plugin{"TollgenHeadless"};
};

TEST_F(Tollgen, TheDefaultIsASteepLowPassAt5000Hz) {
    const Signal response = plugin.impulseResponse(2048);
    // A cutoff is the frequency at which half the amplitude is left, which is -6.02 dB. The fall
    // from flat to below -74 dB takes less than 100 Hz around it.
    EXPECT_NEAR(responseDb(response, 5000, kRateHz), -6.02, 0.05);
    for (int f = 0; f <= 4950; f += 10)
        EXPECT_NEAR(responseDb(response, f, kRateHz), 0, 0.01) << f;
    for (int f = 5050; f <= 8000; ++f)
        EXPECT_LT(responseDb(response, f, kRateHz), -74) << f;
}

TEST_F(Tollgen, EveryTypePassesAndStopsWhereItSays) {
    struct Case {
        float type;
        const char *name, *attenuation;
        double passedHz, stoppedHz;
    };
    // The types follow each other in steps of 0.1. The first and last values lie far outside 0 to
    // 1 and have to end at the first and the last type. An attenuation of 0.75 is a quarter of 120
    // dB, hence the 30.
    for (const Case& c : {Case{-3, "LOWPASS", "LPAtten", 1000, 7000}, Case{0.1f, "HIGHPAS", "HPAtten", 1000, 50},
                          Case{0.2f, "BANDPAS", "BPAtten", 1000, 50}, Case{0.3f, "BANDSTP", "BSAtten", 1000, 350},
                          Case{0.4f, "NOTCH", "NDepth", 2000, 1000}, Case{1e30f, "SLOT", "SAtten", 2500, 1000}}) {
        plugin.set("FiltTyp", c.type);
        plugin.set(c.attenuation, 0.75f);
        EXPECT_EQ(plugin.display("FiltTyp"), c.name);
        EXPECT_EQ(plugin.display(c.attenuation), "30");
        const Signal response = plugin.impulseResponse(2048);
        EXPECT_NEAR(responseDb(response, c.passedHz, kRateHz), 0, 0.05) << c.name;
        EXPECT_NEAR(responseDb(response, c.stoppedHz, kRateHz), -30, 0.4) << c.name;
    }
}

TEST_F(Tollgen, TheGentlestSlopeIsTheShortestFilterAndNoAttenuationAPureDelay) {
    plugin.set("LPSlope", 1);
    // The threshold keeps rounding noise from being counted as taps.
    EXPECT_EQ(std::ranges::count_if(plugin.impulseResponse(2048), [](float tap) { return std::abs(tap) > 1e-6; }), 2)
        << "three taps, and the window is zero on the first";
    // At 1 the attenuation is 0 dB, so the stopped band passes as well and the impulse comes out
    // whole, 511 samples late.
    plugin.set("LPAtten", 1);
    EXPECT_LT(test::largestDifference(plugin.impulseResponse(2048), test::impulse(2048, 511)), 1e-6);
}

TEST_F(Tollgen, ShowsSlopesAndWidthsInAListenersUnits) {
    EXPECT_EQ(plugin.text(vst::effGetEffectName), "Tollgen Filter (no editor)");
    EXPECT_EQ(plugin.display("LPSlope"), "3943.31");
    EXPECT_EQ(plugin.display("NWidth"), "51.72");
    EXPECT_EQ(plugin.display("SWidth"), "29.47");
    plugin.set("LPSlope", 1);
    EXPECT_EQ(plugin.display("LPSlope"), "4.35");
}

TEST_F(Tollgen, TheEdgeBeingMovedStops10HzFromTheOther) {
    // The low edge stands at 200 Hz, so the high one, asked for 100, stops at 210. Below, the high
    // edge of the stop band at 500 holds the low one at 490.
    plugin.set("BPHighC", hz(100));
    EXPECT_EQ(plugin.display("BPHighC"), "210");
    plugin.set("BSLowC", hz(4000));
    EXPECT_EQ(plugin.display("BSLowC"), "490");
}

TEST_F(Tollgen, TheResampleSwitchKeepsBothEdgesInHz) {
    plugin.echoAutomation();
    plugin.setSampleRate(48000);
    plugin.set("BPHighC", hz(3000, 48000));
    plugin.set("BPLowC", hz(2000, 48000));
    // The high edge goes first: the low one would otherwise stop 10 Hz below the old high edge
    // instead of reaching 10000.
    plugin.set("BSHighC", hz(12000, 48000));
    plugin.set("BSLowC", hz(10000, 48000));
    plugin.set("Resamp", 1);
    EXPECT_EQ(plugin.display("BPLowC") + " " + plugin.display("BPHighC"), "2000 3000");
    // Both edges lie above the new half rate of 8000 Hz. They are pushed down to it but keep their
    // 10 Hz apart.
    EXPECT_EQ(plugin.display("BSLowC") + " " + plugin.display("BSHighC"), "7990 8000");
    plugin.set("FiltTyp", 0.2f);
    EXPECT_NEAR(responseDb(plugin.impulseResponse(), 2000, 48000), -6.02, 0.1);
}

// A host restores the switch after the frequencies, which it then would carry to the other rate.
TEST_F(Tollgen, AReopenedProjectSoundsAsItWasSaved) {
    test::Plugin reopened("TollgenHeadless");
    for (test::Plugin* each : {&plugin, &reopened})
        each->setSampleRate(48000);
    plugin.set("FiltTyp", 0.2f);
    plugin.set("Resamp", 1);
    // With the switch on the filter runs at 16000 Hz, so the values are reckoned against that rate
    // although the host stays at 48000.
    plugin.set("BPLowC", hz(2000, 16000));
    plugin.set("BPHighC", hz(3000, 16000));
    reopened.replay(plugin.values());
    EXPECT_EQ(reopened.display("BPLowC") + " " + reopened.display("BPHighC"), "2000 3000");
    // The comparison is exact: equal settings have to give the same samples bit for bit, whatever
    // way they were reached.
    EXPECT_TRUE(reopened.impulseResponse() == plugin.impulseResponse());
}

TEST(TollgenClass, AFrequencyEnteredAsTextOutlastsOneRateChangeAndOthersScale) {
    test::Plugin plugin(test::entryOf<TollgenVST>);
    // Parameter 1 is the cutoff of the low pass. The entry as text holds it at 1000 Hz for one
    // change of rate; at the next the setting stays and the frequency doubles with the rate.
    plugin.as<TollgenVST>().setParameterText(1, "1000");
    plugin.setSampleRate(32000);
    EXPECT_EQ(plugin.display("LPCutof"), "1000");
    plugin.setSampleRate(64000);
    EXPECT_EQ(plugin.as<TollgenVST>().getParameterText(1), "2000");
}

TEST(TollgenClass, ZoomCommandsSizeTheResponseTransform) {
    test::Plugin plugin(test::entryOf<TollgenVST>);
    // The steps build on each other, so their order counts. 57 doubles the size until it holds at
    // 32768, 58 halves it and 59 goes straight back to 1024.
    const std::pair<int, int> steps[] = {{58, 1024},  {57, 2048},  {57, 4096},  {57, 8192}, {57, 16384},
                                         {57, 32768}, {57, 32768}, {58, 16384}, {59, 1024}};
    for (const auto& [command, size] : steps) {
        plugin.set(command, 0);
        EXPECT_EQ(plugin.as<TollgenVST>().responseFft().size(), size);
    }
}

} // namespace
