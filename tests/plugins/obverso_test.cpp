/*
 * Tests the plug-in class itself, without a real window, by its impulse responses and by noise
 * sent through it. A test sets normalized parameters, lets the plug-in learn from noise or gives
 * it a spectrum as state text, then compares decibels at chosen frequencies. The fixture holds one
 * instance twice: as a host sees it, and as its class for state text, freezing and the curve. A
 * fake editor supplies the analyzer's spectrum where Build is tested.
 */
#include "plugins/obverso/plugin.h"
#include "tests/plugins/coloured_noise.h"
#include "tests/support/fake_editor.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using tessaron::obverso::AnalyzerCurve;
using tessaron::obverso::ObversoFilterVST;
using test::responseDb;
using test::Signal;
using test::tilted;

constexpr size_t kSecond = 16000;
constexpr double kRateHz = kSecond, kBinHz = kRateHz / 1024;

// Inverse of the plug-in's mapping, in which 0 is the top of the range: at 16000 Hz, 1000 Hz
// becomes 1 - 1000 / 8000 = 0.875.
float hz(float frequencyHz, float rateHz = kRateHz) { return 1 - frequencyHz / (rateHz / 2); }
float gain(float db) { return 1 - (db + 30) / 130; }

/// One channel's state text: from 0 dB at DC down by `fallDb` at half the rate.
std::string slopeText(double fallDb) {
    std::string text;
    for (int k = 0; k < 512; ++k)
        text += std::to_string(-fallDb * k / 512) + "\n";
    return text;
}

class Obverso : public testing::Test {
protected:
    void set(std::initializer_list<std::pair<const char*, float>> settings) {
        // Applied in the order listed, which matters where a mode is changed and changed back.
        for (const auto& [name, value] : settings)
            plugin.set(name, value);
    }
    std::string limits() const { return plugin.display("LowLimt") + " " + plugin.display("UpLimt"); }
    /// How much the frozen or manual filter favours 4000 Hz over 1000 Hz.
    double riseDb() {
        const Signal response = plugin.impulseResponse();
        return responseDb(response, 4000, kRateHz) - responseDb(response, 1000, kRateHz);
    }

    test::Plugin plugin{test::entryOf<ObversoFilterVST>};
    // Bound to the instance inside plugin, so it has to be declared after it.
    ObversoFilterVST& object = plugin.as<ObversoFilterVST>();
};

TEST(ObversoLibrary, TiltedNoiseComesOutFlatAtAnUnchangedLevel) {
    test::Plugin plugin("ObversoHeadless");
    plugin.set("OutSh", 0);
    const Signal white = test::noise(20 * kSecond, 1, 0.05), input = tilted(white), output = plugin.render(input);
    // Auto mode delays by 768 samples, so the reference ends that much earlier. The last 4 of 20
    // seconds are judged, after 16 to adapt.
    const double spreadDb = test::spreadDb(test::tail(output, 4 * kSecond),
                                           std::span(white).last(4 * kSecond + 768).first(4 * kSecond), kRateHz);
    const double levelDb = test::toDb(test::rms(test::tail(output, 4 * kSecond)) / test::rms(input));
    EXPECT_LT(spreadDb, 1);
    EXPECT_NEAR(levelDb, 0, 0.5);
    RecordProperty("spreadDb", std::to_string(spreadDb));
    RecordProperty("levelDb", std::to_string(levelDb));
}

TEST_F(Obverso, ShowsItsDefaults) {
    std::string shown;
    for (int32_t index = 0; index < plugin.parameterCount(); ++index)
        shown += plugin.text(vst::effGetParamDisplay, index) + ",";
    EXPECT_EQ(shown, "Voice,Voice,100,0,Auto,Auto,0.05000,Adapt,Run,199,5000,NoResmp,Clear,Build,1,,,,");
}

TEST_F(Obverso, WithNoAmountBothModesAreADelayAndAGain) {
    set({{"OutSh", 0}, {"FiltAmt", 1}, {"AutoGn", 0}, {"OutGain", gain(20)}});
    for (const auto& [manual, delay] : {std::pair{0.0f, 768}, {1.0f, 512}}) {
        plugin.set("AdptMde", manual);
        Signal expected(4096);
        expected[delay] = 10;
        EXPECT_LT(test::largestDifference(plugin.impulseResponse(4096), expected), 1e-3) << delay;
    }
}

TEST_F(Obverso, SkirtsAndShapesOfAFlatSpectrum) {
    struct Case {
        float manual, attack, shape;
        double frequencyHz, expectedDb;
    };
    set({{"Adapt", 0}, {"AutoGn", 0}, {"LowLimt", hz(1000)}});
    // With attack at 0 the response falls outside 1000 to 5000 Hz, to -40 dB in auto mode and -60
    // dB in manual mode; the points 9.5 or 10 bins below the band and 250 Hz above it lie halfway
    // down. With attack at 1 the skirts are gone and the output shape shows alone.
    for (const Case& c : {Case{0, 0, 0, 400, -40},
                          {0, 0, 0, 1000 - 9.5 * kBinHz, -20},
                          {0, 0, 0, 3000, 0},
                          {0, 0, 0, 5250, -20},
                          {0, 0, 0, 7900, -40},
                          {0, 1, 0, 400, 0},
                          {0, 1, 0.5f, 48 * kBinHz, -9},
                          {0, 1, 1, 2000, -12},
                          {0, 1, 1, 250, -6},
                          {1, 0, 0, 400, -60},
                          {1, 0, 0, 1000 - 10 * kBinHz, -30},
                          {1, 0, 0, 5250, -30},
                          {1, 0, 0, 7000, -60},
                          {1, 1, 0, 7000, 0},
                          {1, 1, 0.5f, 48 * kBinHz, -9},
                          {1, 1, 1, 2000, -12}}) {
        set({{"AdptMde", c.manual}, {"FiltOp", c.attack}, {"OutSh", c.shape}});
        object.setStateText("");
        EXPECT_NEAR(responseDb(plugin.impulseResponse(), c.frequencyHz, kRateHz), c.expectedDb, 0.5)
            << c.manual << " " << c.attack << " " << c.shape << " at " << c.frequencyHz;
    }
}

TEST_F(Obverso, WhatWasLearntOutlastsAFreezeAndTheOtherModeButNotClearOrTheResampleSwitch) {
    for (const char* forget : {"Clear", "Resamp"}) {
        set({{"OutSh", 0}, {"AutoGn", 0}, {"Adapt", 1}, {"AdapRt", 0.2f}});
        plugin.render(tilted(test::noise(20 * kSecond, 1, 0.5)));
        object.setAdaptation(false);
        set({{"AdptMde", 1}, {"Clear", 1}, {"AdptMde", 0}});
        plugin.setSampleRate(16000);
        // Silence flushes out the noise, which would otherwise run into the impulse response.
        plugin.render(Signal(4096));
        EXPECT_NEAR(riseDb(), 10.6, 2); // the tilt's own
        plugin.set(forget, 0);
        EXPECT_NEAR(riseDb(), 0, 0.05) << forget;
    }
}

TEST_F(Obverso, RecoversFromOverflowingInputWithTheBandAtTheVeryTop) {
    set({{"UpLimt", 0}, {"LowLimt", 0}});
    EXPECT_EQ(limits(), "7990 8000");
    plugin.render(test::noise(kSecond, 1, 1e30));
    plugin.render(Signal(kSecond));
    const Signal output = plugin.render(test::noise(10 * kSecond, 1, 0.1));
    // Uniform noise of amplitude 0.1 has an RMS of 0.1 / sqrt(3), about -24.8 dB. A NaN left over
    // from the overflow would fail this comparison too.
    EXPECT_NEAR(test::toDb(test::rms(test::tail(output, kSecond))), test::toDb(0.1 / std::sqrt(3)), 3);
}

TEST_F(Obverso, ManualModeInvertsEachChannelsCurveAndBlendsItInPhase) {
    set({{"AdptMde", 1}, {"OutSh", 0}, {"FiltOp", 1}});
    object.setStateText(slopeText(32) + slopeText(-16));
    const test::Stereo responses = plugin.render({test::impulse(2048), test::impulse(2048)});
    for (int f = 300; f < 5000; f += 200) {
        // The inverse is shifted so that its peak in the band is 0 dB. At 3100 Hz the left curve
        // is -12.4 dB; inverted that is 12.4, and less the 20 at 5000 Hz it gives -7.6.
        EXPECT_NEAR(responseDb(responses[0], f, kRateHz), (f - 5000) * 32 / 8000.0, 0.02) << f;
        // The right curve rises, so its inverse peaks at the low end, at bin 12 or 187.5 Hz.
        EXPECT_NEAR(responseDb(responses[1], f, kRateHz), (12 * kBinHz - f) * 16 / 8000.0, 0.02) << f;
    }
    plugin.set("FiltAmt", 0.5f);
    // The filter alone gives -4 dB at 4000 Hz, a factor of 0.631. Half of that and half of the dry
    // signal add up to 0.815, about -1.8 dB, provided both are delayed alike.
    EXPECT_NEAR(responseDb(plugin.impulseResponse(), 4000, kRateHz), test::toDb((1 + test::fromDb(-4)) / 2), 0.02);
}

TEST_F(Obverso, StateTextTakesAnyLinesAndRepeatsTheLast) {
    plugin.set("AdptMde", 1);
    object.setStateText("-1.5 dB\r\nnan\n\n1e99\n3e38\n-3e38\n2e38\n-7.25");
    // Text after a number is dropped; a line that is empty, no number or beyond float's range
    // becomes 0. Seven lines are followed by the last one repeated up to 1024, and the result is
    // appended to what the string held.
    std::string text = "kept\n", expected = "kept\n-1.5\n0\n0\n0\n3e+38\n-3e+38\n2e+38\n";
    for (int line = 7; line < 1024; ++line)
        expected += "-7.25\n";
    object.getStateText(text);
    EXPECT_EQ(text, expected);
    EXPECT_NEAR(riseDb(), -12, 0.1); // flat in the band, which leaves the output shape
}

TEST_F(Obverso, LimitsStayApartAndFollowTheRate) {
    set({{"LowLimt", hz(2000)}, {"UpLimt", hz(500)}});
    EXPECT_EQ(limits(), "2000 2010");
    plugin.set("UpLimt", hz(3000));
    plugin.setSampleRate(32000);
    // The stored values stay and the frequencies double with the rate: 2000 and 3000 become 4000
    // and 6000.
    EXPECT_EQ(limits(), "4000 6000");
    plugin.set("Resamp", 1);
    EXPECT_EQ(limits(), "4000 6000");
    plugin.set("Resamp", 0);
    object.setParameterText(plugin.indexOf("UpLimt"), "12000");
    plugin.setSampleRate(8000);
    // Half the new rate is 4000 Hz. The limits of 4000 and 12000 are cut to it, 10 Hz apart, not
    // scaled to 1000 and 3000.
    EXPECT_EQ(limits(), "3990 4000");
}

TEST_F(Obverso, BuildsFromTheAnalyzerOfAnOpenEditorAndShowsItTheCurve) {
    test::FakeEditor& editor = test::FakeEditor::attachTo(object);
    for (int k = 0; k < 1024; ++k)
        editor.inputSpectrumDb.push_back(static_cast<float>(-k) / 32);
    set({{"OutSh", 0}, {"AdptMde", 1}, {"Build", 1}, {"Clear", 1}});
    EXPECT_NEAR(riseDb(), 0, 0.02);
    EXPECT_EQ(object.collectCurve(), nullptr);

    editor.open(nullptr);
    set({{"Build", 0}, {"Clear", 0}});
    EXPECT_EQ(editor.clearings, 1);
    // 1024 entries cover 8000 Hz, so 1000 and 4000 Hz are entries 128 and 512, at -4 and -16 dB;
    // inverted, that is a rise of 12.
    EXPECT_NEAR(riseDb(), 12, 0.02);
    const AnalyzerCurve* curve = object.collectCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR((*curve)[513] - (*curve)[128], 12, 0.02);

    set({{"RunAnal", 0}, {"Adapt", 0}, {"AutoGn", 0}, {"OutGain", gain(6)}});
    editor.blocksFed = 0;
    plugin.impulseResponse();
    EXPECT_EQ(editor.blocksFed, 0);
    EXPECT_EQ(object.collectCurve(), nullptr);
    plugin.set("AdptMde", 0);
    plugin.impulseResponse();
    EXPECT_GT(editor.blocksFed, 0);
    curve = object.collectCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR((*curve)[300], 6, 0.01);
    // Entry 900 is about 7031 Hz, outside the band: the 6 dB of gain less the 40 dB of auto mode's
    // skirt.
    EXPECT_NEAR((*curve)[900], -34, 0.01);
}

} // namespace
