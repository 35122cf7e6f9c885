// The canceller and the predictor as plug-ins: their sound, their files and what they give an editor.
#include "framework/text_file.h"
#include "plugins/duonull/plugin.h"
#include "plugins/solvaro/plugin.h"
#include "tests/plugins/echo_scene.h"
#include "tests/support/data_folder.h"
#include "tests/support/fake_editor.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaron;
using adaptive::AdaptivePlugin;
using duonull::DuonullVST;
using solvaro::TarquelVST;
using test::echoScene;
using test::Plugin;
using test::Signal;
using test::Stereo;

// Drives the echo canceller and the predictor through whole signals and checks output levels,
// parameter texts, coefficient files and editor readings. A test builds a plug-in, sets
// parameters, renders a signal and compares the result with the input. Coefficients travel through
// text files in the fixture's folder: Adapt set to 0 as a host would reads them, while a direct
// setAdaptation(false) writes them. Instances whose class members are called come from entryOf,
// the others load a library by name. kSecond counts samples at 16000 Hz, the rate in force before
// a host sets one.
constexpr size_t kSecond = 16000;
constexpr const char* kCancellerFile = "duonull_coeffs1.txt";

/// The output's level against the input's in the tenth of a second before `end`.
double gainDb(const Signal& output, const Signal& input, size_t end) {
    // `end` must be at least 1600 and no larger than the signal, since first() and last() do not
    // check it. With `end` at 160000 the level covers samples 158400 to 159999.
    const auto level = [&](const Signal& signal) { return test::rms(std::span(signal).first(end).last(kSecond / 10)); };
    return test::toDb(level(output) / level(input));
}

std::string displays(const Plugin& plugin) {
    std::string all;
    for (int32_t index = 0; index < plugin.parameterCount(); ++index)
        if (const std::string text = plugin.text(vst::effGetParamDisplay, index); !text.empty())
            all += text + ' ';
    return all;
}

class Adaptive : public testing::Test {
protected:
    std::optional<std::string> read(const char* name) const { return readTextFile(folder.path() / name); }
    void write(const char* name, std::string_view text) const { writeTextFile(folder.path() / name, text); }

    // The fixture is built anew for each test, and as its member the folder outlives the plug-ins
    // that a test body creates.
    test::DataFolder folder;
};

TEST_F(Adaptive, BothShowTheValuesThatTheyApply) {
    Plugin canceller("DuonullHeadless"), predictor("SolvaroHeadless");
    EXPECT_EQ(displays(canceller), "1024 100 64 Enable Normal Clear -96 Always Resamp Frozen Pri Dly 0 ");
    EXPECT_EQ(displays(predictor), "1024 10 64 Enable Normal Clear -96 Always Resamp Adapt ");
    EXPECT_EQ(predictor.descriptor().uniqueID, 0x00546573);
    canceller.replay(Signal(20, 0.5f));
    predictor.replay(Signal(19, 1));
    EXPECT_EQ(displays(canceller), "4098 16385 2943 Disable Normal Clear -48 Out>Thr Resamp Adapt Ref Dly 30 ");
    EXPECT_EQ(displays(predictor), "4 1 1 Enable Predict Clear 0 Out<Thr Resamp Adapt ");
    // Position mode / 6 has to land on entry `mode` of the seven names: 3 / 6 = 0.5 gives entry 3,
    // shown as Out>Thr after the replay above.
    for (int mode = 0; mode <= 6; ++mode) {
        canceller.set("CondAdp", static_cast<float>(mode) / 6);
        EXPECT_EQ(canceller.display("CondAdp"), adaptive::kConditionNames[mode]);
    }
}

TEST_F(Adaptive, TheCancellerRemovesAnEchoOfItsReference) {
    Plugin plugin("DuonullHeadless");
    plugin.set("Adapt", 1);
    const Stereo input = echoScene(20 * kSecond), output = plugin.render(input);
    EXPECT_LT(gainDb(output[0], input[0], 10 * kSecond), -30);
    EXPECT_LT(gainDb(output[0], input[0], 20 * kSecond), -60);
    EXPECT_TRUE(output[0] == output[1]);
}

TEST_F(Adaptive, TheCancellerReportsADelayOnThePrimaryAlone) {
    Plugin plugin("DuonullHeadless");
    const Signal input = test::noise(3000, 1, 0.5);
    EXPECT_FALSE(plugin.setChannelCount(1));
    EXPECT_EQ(plugin.latency(), 2048 + 100);
    plugin.set("Delay", adaptive::kDelaySamples.normalized(777));
    EXPECT_TRUE(plugin.render(input) == input);
    plugin.setSampleRate(44100);
    // The delay counts samples at the internal rate, so the factor of 3 at 44100 Hz makes this
    // 6144 + 256 + 2331 = 8731 host samples. Without resampling it is 2048 + 777 = 2825.
    EXPECT_EQ(plugin.latency(), 6144 + 256 + 3 * 777);
    plugin.set("Resamp", 0);
    EXPECT_EQ(plugin.latency(), 2048 + 777);
    // On the reference the delay no longer holds the primary back, so the latency falls to the
    // block alone.
    plugin.set("DelayCh", 1);
    EXPECT_EQ(plugin.latency(), 2048);
    EXPECT_TRUE(plugin.render(input) == input);
}

TEST_F(Adaptive, ThePredictorPartsASineFromTheRestInEachChannel) {
    const Stereo input{test::sine(kSecond, 1000, kSecond, 0.3), test::sine(kSecond, 333, kSecond, 0.3)};
    Plugin error("SolvaroHeadless"), prediction("SolvaroHeadless");
    prediction.set("Output", 1);
    const Stereo errors = error.render(input), predictions = prediction.render(input);
    for (const int c : {0, 1}) {
        EXPECT_LT(gainDb(errors[c], input[c], kSecond / 2), -25);
        EXPECT_LT(test::largestDifference(test::mixed(errors[c], predictions[c]), input[c]), 1e-6);
    }
}

TEST_F(Adaptive, CoefficientsSurviveASaveANewInstanceAndAReopenedProject) {
    const Stereo input = echoScene(2 * kSecond);
    Plugin first(test::entryOf<DuonullVST>);
    first.set("AdaptRt", 0);
    first.set("Adapt", 1);
    first.stream(input);
    // No file exists yet, so this freeze finds nothing to load and must leave the learnt taps in
    // place for the save below.
    first.set("Adapt", 0);
    EXPECT_FALSE(read(kCancellerFile)) << "a host's freeze loads";
    first.as<AdaptivePlugin>().setAdaptation(false);
    EXPECT_EQ(std::ranges::count(read(kCancellerFile).value_or(""), '\n'), 1024);

    Plugin second("DuonullHeadless");
    second.setSampleRate(16000);
    // This instance starts frozen and nothing has switched adaptation on, so the 12 dB come from
    // the stored taps and not from learning.
    EXPECT_LT(gainDb(second.render(input)[0], input[0], kSecond), -12);
    second.replay(first.values());
    EXPECT_LT(gainDb(second.render(input)[0], input[0], kSecond), -12);
}

TEST_F(Adaptive, OnlyAWholeFileOrAClearingChangeReplacesTheCoefficients) {
    struct Case {
        const char* parameter;
        float value;
        const char* file;
        float tap;
    };
    // The first tap starts at 0.5 in each case. Five numbers for four taps load, so 0.25 gives an
    // output of 0.025; three numbers or a nan leave 0.5 and thus 0.05. FiltSze set to its present
    // value keeps the taps, a new value clears them, and Resamp clears them although resampling
    // was already on. RefGain at 0.11 adds 6.6 dB, so 0.05 grows to 0.1069.
    for (const Case& c :
         {Case{"Adapt", 0, "0.25 0 0 0 9", 0.25f}, Case{"Adapt", 0, "0.25 0 0", 0.5f},
          Case{"Adapt", 0, "0.25 nan 0 0", 0.5f}, Case{"FiltSze", 1, "", 0.5f}, Case{"FiltSze", 0.99f, "", 0},
          Case{"Clear", 0, "", 0}, Case{"Resamp", 1, "", 0}, Case{"RefGain", 0.11f, "", 0.5f * 2.13796f}}) {
        Plugin plugin("DuonullHeadless");
        plugin.set("FiltSze", 1);
        plugin.set("Output", 1);
        write(kCancellerFile, "0.5\r\n0\r\n0\r\n0\r\n");
        plugin.set("Adapt", 0);
        write(kCancellerFile, c.file);
        plugin.set(c.parameter, c.value);
        // At the first sample the filter has no past input, so the first tap alone decides the
        // output.
        EXPECT_NEAR(plugin.render(Signal(200, 0.1f))[0], 0.1 * c.tap, 1e-5) << c.parameter << ' ' << c.file;
    }
}

TEST_F(Adaptive, ThePredictorKeepsAFileForEachChannelInUse) {
    write("tarquel_coeffs1.txt", "1 2 3 4");
    write("tarquel_coeffs2.txt", "5 6 7 8e-9");
    Plugin plugin(test::entryOf<TarquelVST>);
    plugin.set("FiltSze", 1);
    plugin.set("Adapt", 0);
    plugin.as<AdaptivePlugin>().setAdaptation(false);
    EXPECT_EQ(read("tarquel_coeffs1.txt"), "1\n2\n3\n4\n");
    plugin.setChannelCount(1);
    plugin.as<AdaptivePlugin>().clearState();
    plugin.set("Adapt", 0);
    EXPECT_EQ(read("tarquel_coeffs1.txt"), "1\n2\n3\n4\n") << "a host's freeze must not save a blank filter";
    plugin.as<AdaptivePlugin>().setAdaptation(false);
    // With one channel in use the cleared taps go to the first file, and the second keeps what the
    // stereo save wrote.
    EXPECT_EQ(read("tarquel_coeffs1.txt"), "0\n0\n0\n0\n");
    EXPECT_EQ(read("tarquel_coeffs2.txt"), "5\n6\n7\n8e-09\n");
}

/// Meters, lights and the tap graph after a steady 0.11 on the left and 0.3 on the right.
std::string readingsOf(Plugin& plugin) {
    plugin.render(Stereo{Signal(2048, 0.11f), Signal(2048, 0.3f)});
    const adaptive::Readings* readings = plugin.as<AdaptivePlugin>().collectReadings();
    if (readings == nullptr)
        return "none";
    std::string text;
    for (const auto& meter : readings->meters)
        text += std::to_string(meter.levelDb) + (meter.gateLight ? " lit, " : " dark, ");
    return text + std::to_string(readings->coefficients().size()) +
           (test::rms(readings->coefficients()) > 0 ? " learnt" : " blank");
}

TEST_F(Adaptive, AnOpenEditorGetsTheCancellersGateAndReference) {
    Plugin plugin(test::entryOf<DuonullVST>);
    EXPECT_EQ(readingsOf(plugin), "none");
    test::FakeEditor::attachTo(plugin.as<TesVSTPlugin>()).open(nullptr);
    EXPECT_EQ(readingsOf(plugin), "-38 dark, -21 dark, 1024 blank");
    plugin.as<AdaptivePlugin>().setAdaptation(true);
    // Position 5 / 6 picks a condition that watches the reference, so the gate's meter, the first
    // of the two, moves from -38 to -21.
    plugin.set("CondAdp", 5.0f / 6);
    EXPECT_EQ(readingsOf(plugin), "-21 lit, -21 dark, 1024 learnt");
}

TEST_F(Adaptive, AnOpenEditorGetsEachPredictorsGateAndTheChosenTaps) {
    Plugin plugin(test::entryOf<TarquelVST>);
    test::FakeEditor::attachTo(plugin.as<TesVSTPlugin>()).open(nullptr);
    plugin.set("AutoNrm", 0);
    plugin.set("CondAdp", 0.25f);
    plugin.set("Thresh", adaptive::kThresholdDb.normalized(-30));
    // The threshold of -30 lies between the two levels: the left predictor at -38 stays dark and
    // learns nothing, the right one at -20 is lit and learns.
    EXPECT_EQ(readingsOf(plugin), "-38 dark, -20 lit, 1024 blank");
    plugin.set("coefsel", 1);
    EXPECT_EQ(readingsOf(plugin), "-38 dark, -20 lit, 1024 learnt");
    plugin.setChannelCount(1);
    EXPECT_EQ(readingsOf(plugin), "-38 dark, -96 dark, 1024 blank");
}

} // namespace
