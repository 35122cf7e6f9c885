// The canceller's and the predictor's windows, driven by pointer and keys, and checked in the audio, the coefficient
// file and the pixels of the taps, meters and lights.
#include "framework/number_text.h"
#include "framework/text_file.h"
#include "tests/plugins/echo_scene.h"
#include "tests/support/data_folder.h"
#include "tests/support/open_editor.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using gui::CPoint;
using gui::CRect;
using tessaron::readTextFile;
using test::echoScene;
using test::Signal;
using test::Stereo;

// Samples in one second at 16000 Hz, the rate by which the fields turn milliseconds into samples.
constexpr size_t kSecond = 16000;

// Both windows
constexpr CPoint kAdaptRateField{927, 225}, kLengthField{824, 159}, kClear{930, 532};
// These are the top left corners of the radios, not points to click. Clicks add 7 to each
// coordinate, the middle of a 15-pixel control, and isOn adds its own offset to reach the ring.
constexpr CPoint kNormalOutput{682, 514}, kPredictedOutput{772, 514};
constexpr CRect kTapPlot{8, 86, 454, 300};
// The canceller's
constexpr CPoint kCancellerAdapt{885, 496}, kCancellerLight{823, 291};
constexpr CRect kDelayChannelMenu{867, 114, 978, 131};
// Rows between one condition's radio and the next, so condition 5 starts at 300 + 5 * 22 = 410.
constexpr int kCancellerConditionPitch = 22;
constexpr CPoint kFirstCancellerCondition{669, 300};
// The predictor's
constexpr CPoint kPredictorAdapt{883, 496};
constexpr CRect kTapChannelMenu{527, 159, 638, 176};
constexpr CRect kGraphZoomMenu{527, 106, 638, 123};

/// Few taps, each large enough to see at a zoom of 4.
void predictWithFewTaps(test::HostWindow& window) {
    window.enter(kLengthField, "16");
    window.choose(kGraphZoomMenu, 2);
}

constexpr gui::CColor kLit{0, 230, 90};
constexpr gui::CColor kChosen{56, 189, 248};

/// The level of the last tenth of a second of `output` against that of `input`.
double finalGainDb(const Signal& output, const Signal& input) {
    // Only the last 1600 samples count, which leaves the filter the rest of the stream to converge
    // in. The input must not fall silent there, as its RMS is the divisor.
    return test::toDb(test::rms(test::tail(output, kSecond / 10)) / test::rms(test::tail(input, kSecond / 10)));
}

CPoint centreOf(CPoint origin, int size) { return {origin.x + size / 2, origin.y + size / 2}; }

/// A switch's or a light's colour when on, or a radio's ring when chosen.
bool isOn(test::HostWindow& window, CPoint origin, gui::CColor on) { return window.pixel(origin + CPoint{3, 7}) == on; }
bool isLit(test::HostWindow& window, CPoint light) { return window.pixel(light + CPoint{5, 5}) == kLit; }

/// How far from the zero line, in rows, the tap trace reaches.
int tapHeight(test::HostWindow& window) {
    // The pixels come row by row, so index / width is the row. In this plot of 446 by 214, the
    // zero line is row 107, and a trace pixel in row 43 means a height of 64.
    const std::vector<gui::CColor> plot = window.pixels(kTapPlot);
    const int zeroRow = kTapPlot.height() / 2;
    int height = 0;
    for (size_t i = 0; i < plot.size(); ++i) {
        const auto [red, green, blue] = plot[i];
        // Accepts a range of greens, so blended pixels at the edge of the trace count too. The
        // blue of kChosen fails, because its blue exceeds its green.
        if (green > 100 && green > 2 * red && blue < green)
            height = std::max(height, std::abs(zeroRow - static_cast<int>(i) / kTapPlot.width()));
    }
    return height;
}

TEST(AdaptiveEditors, TheCancellerAdaptsFreezesAndHandsItsCoefficientsToANewInstance) {
    // The order of these declarations matters: they are destroyed in reverse, so the window closes
    // before its plugin goes, and the desktop and folder outlast both.
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("DuonullVST");
    test::OpenEditor window(desktop, plugin);
    const Stereo input = echoScene(4 * kSecond);
    EXPECT_LT(tapHeight(window), 3) << "nothing is learnt yet";

    window.enter(kAdaptRateField, "5884");
    window.click(centreOf(kCancellerAdapt, 15));
    EXPECT_EQ(plugin.display("AdaptRt") + ' ' + plugin.display("Adapt"), "5884 Adapt");
    // After most of four seconds of adapting, the output must be over 30 dB below the input, or
    // less than about 1/32 of its amplitude.
    EXPECT_LT(finalGainDb(plugin.stream(input)[0], input[0]), -30);
    // The lights and taps are read from the window's pixels, so it must catch up with the audio
    // first.
    window.settle();
    EXPECT_TRUE(isLit(window, kCancellerLight));
    // The echo's strongest path, 0.6 at 105 samples, stands 0.6 of the half height above the zero line.
    EXPECT_NEAR(tapHeight(window), 0.6 * kTapPlot.height() / 2, 4);
    window.photograph("duonull");

    window.click(centreOf(kCancellerAdapt, 15));
    EXPECT_EQ(plugin.display("Adapt"), "Frozen");
    // Freezing is what writes the file. If it is missing, the empty text counts as 0 lines and the
    // comparison fails with a plain number.
    EXPECT_EQ(std::ranges::count(readTextFile(folder.path() / "duonull_coeffs1.txt").value_or(""), '\n'), 1024);
    plugin.stream(input);
    window.settle();
    EXPECT_FALSE(isLit(window, kCancellerLight));

    test::Plugin fresh("DuonullHeadless");
    // This instance was never told to adapt, so the cancellation has to come from the coefficients
    // that it read from the folder.
    EXPECT_LT(finalGainDb(fresh.render(input)[0], input[0]), -30);
    {
        // Its window shows the taps that it loaded, before any audio runs.
        test::Plugin reopened("DuonullVST");
        test::OpenEditor second(desktop, reopened);
        EXPECT_NEAR(tapHeight(second), 0.6 * kTapPlot.height() / 2, 4);
    }
    window.click(kClear);
    EXPECT_LT(tapHeight(window), 3);
    // Adapting is still frozen, so the cleared taps stay at zero and the input passes almost
    // unchanged.
    EXPECT_GT(finalGainDb(plugin.stream(input)[0], input[0]), -1);
}

TEST(AdaptiveEditors, TheCancellersFieldsAndMenusApplyWhatTheyShow) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("DuonullVST");
    test::OpenEditor window(desktop, plugin);
    // This field takes the filter length in milliseconds, while kLengthField takes it in taps;
    // both set the same parameter, and the later entry wins.
    window.enter({927, 159}, "10");
    EXPECT_EQ(plugin.display("FiltSze"), "160") << "10 ms at 16000 Hz";
    window.enter(kLengthField, "256");
    // Zero lies below the range of the delay, and the field must settle on the nearest value
    // allowed, 1.
    window.enter({824, 98}, "0");
    EXPECT_EQ(plugin.get("Delay"), 1);
    window.choose(kDelayChannelMenu, 1);
    // The delay in milliseconds: 2.5 ms at 16 samples each is the 40 expected below.
    window.enter({927, 98}, "2.5");
    window.enter({823, 464}, "-48");
    window.enter({932, 464}, "7");
    EXPECT_EQ(plugin.display("FiltSze") + ' ' + plugin.display("Delay") + ' ' + plugin.display("DelayCh") + ' ' +
                  plugin.display("Thresh") + ' ' + plugin.display("RefGain"),
              "256 40 Ref Dly -48 7");
    EXPECT_EQ(plugin.latency(), 2048);
    window.photograph("duonull-fields");
}

/// A gesture on one control, and what its parameter shows afterwards: the host's text, or else the value.
struct Step {
    std::function<void(test::HostWindow&)> gesture;
    const char* parameter;
    const char* shows;
};

// The point is captured by value, since the step runs long after this function has returned.
std::function<void(test::HostWindow&)> click(CPoint where) {
    return [where](test::HostWindow& window) { window.click(where); };
}
std::function<void(test::HostWindow&)> drag(CPoint from, CPoint to) {
    return [from, to](test::HostWindow& window) { window.drag(from, to); };
}
std::function<void(test::HostWindow&)> choose(CRect menu, int index) {
    return [menu, index](test::HostWindow& window) { window.choose(menu, index); };
}

// The steps share one window and build on each other, so a gesture that disturbs an earlier
// setting goes unnoticed unless a later step reads it. The closing second of audio and the
// photograph then see all the settings together.
void expectEveryStepApplied(const char* deliverable, std::span<const Step> steps) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin(deliverable);
    test::OpenEditor window(desktop, plugin);
    for (const Step& step : steps) {
        step.gesture(window);
        const std::string display = plugin.display(step.parameter);
        // Some parameters have no text of their own; for these the host's display is empty and the
        // number itself is compared.
        EXPECT_EQ(display.empty() ? tessaron::formatGeneral(plugin.get(step.parameter)) : display, step.shows)
            << deliverable << ' ' << step.parameter;
    }
    plugin.stream(echoScene(kSecond));
    window.photograph(std::string(deliverable) + "-every-control");
}

// The drags run to the far end of each slider and so check the end values too: a delay of 32768,
// 8192 taps and a rate of 5884.
TEST(AdaptiveEditors, EveryControlSetsItsParameter) {
    // Beside the fields, menus and buttons that the other tests use.
    const std::vector<Step> shared{
        {click({768, 224}), "AutoNrm", "Disable"},
        {click({542, 269}), "pkcoef", "1"},
        {click({542, 474}), "showin", "0"},
        {click({542, 486}), "showout", "0"},
        {click({542, 518}), "trackpk", "1"},
        {[](test::HostWindow& window) {
             window.enter({569, 401}, "250");
             window.click({625, 396});
         },
         "numavg", "0.025005"},
        {choose({527, 358, 638, 375}, 2), "avgmode", "2"},
        {choose({527, 446, 638, 463}, 2), "chsel", "2"},
        {choose(kGraphZoomMenu, 5), "zoomlev", "5"},
        {drag({760, 123}, {995, 123}), "Delay", "32768"},
        {drag({760, 185}, {995, 185}), "FiltSze", "8192"},
        {drag({760, 250}, {995, 250}), "AdaptRt", "5884"},
        {click({812, 556}), "Resamp", "NoResmp"},
    };
    // Only controls at the same place in both windows can be shared. The slider at x = 898 is the
    // reference gain in the canceller but the threshold in the predictor, so each list adds its
    // own.
    std::vector<Step> canceller = shared, predictor = shared;
    canceller.insert(canceller.end(), {{drag({798, 400}, {798, 290}), "Thresh", "0"},
                                       {drag({898, 400}, {898, 290}), "RefGain", "60"},
                                       {click(kPredictedOutput + CPoint{7, 7}), "Output", "Reject"}});
    predictor.insert(predictor.end(), {{drag({898, 400}, {898, 290}), "Thresh", "0"},
                                       {click(centreOf({682, 347}, 15)), "CondAdp", "In>Thrs"}});
    expectEveryStepApplied("DuonullVST", canceller);
    expectEveryStepApplied("Solvaro", predictor);
}

TEST(AdaptiveEditors, AHostsChangesFromAnotherThreadShowInTheOpenWindow) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("DuonullVST");
    test::OpenEditor window(desktop, plugin);
    const auto condition = [](int mode) {
        return kFirstCancellerCondition + CPoint{0, mode * kCancellerConditionPitch};
    };
    EXPECT_TRUE(isOn(window, condition(0), kChosen));
    EXPECT_TRUE(isOn(window, kNormalOutput, kChosen));

    // Joining at once means that both changes are complete before the window is examined; what is
    // tested is that a change made off the window's thread reaches the screen, not a race.
    std::thread([&] {
        plugin.set("CondAdp", 0.95f);
        plugin.set("Output", 1);
    }).join();
    window.settle();
    EXPECT_FALSE(isOn(window, condition(0), kChosen));
    // The host's 0.95 falls within the range of the sixth condition, whose index is 5.
    EXPECT_TRUE(isOn(window, condition(5), kChosen));
    EXPECT_FALSE(isOn(window, kNormalOutput, kChosen));
    EXPECT_TRUE(isOn(window, kPredictedOutput, kChosen));

    window.click(centreOf(condition(5), 15));
    // Clicking the radio already chosen must not replace the host's 0.95 by another value that
    // stands for the same condition.
    EXPECT_EQ(plugin.get("CondAdp"), 0.95f) << "the chosen radio stays chosen";
    window.click(centreOf(condition(2), 15));
    EXPECT_EQ(plugin.display("CondAdp"), "In<Thrs");
}

TEST(AdaptiveEditors, ThePredictorShowsTheTapsOfTheChannelChosenWithAMeterAndALightForEach) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Solvaro");
    test::OpenEditor window(desktop, plugin);
    // Silence on the left and a 500 Hz tone on the right let each later check tell the two
    // channels apart.
    const Stereo input{Signal(2 * kSecond), test::sine(2 * kSecond, 500, 16000)};
    predictWithFewTaps(window);
    EXPECT_EQ(plugin.display("FiltSze"), "16");
    EXPECT_EQ(plugin.get("zoomlev"), 2);

    // Nothing has clicked Adapt: the predictor learns from the start, unlike the canceller, which
    // had to be switched on.
    plugin.stream(input);
    window.settle();
    EXPECT_LT(tapHeight(window), 3) << "the silent left channel learns nothing";
    // In stereo the left channel's light is at x = 926 and the right's at 937; the meters are at
    // 931 and 941 in the same order.
    EXPECT_FALSE(isLit(window, {926, 291}));
    EXPECT_TRUE(isLit(window, {937, 291}));
    EXPECT_EQ(window.pixel({931, 430}), gui::kBlack);
    EXPECT_EQ(window.pixel({941, 430}), gui::kGreen);

    window.choose(kTapChannelMenu, 1);
    EXPECT_GT(tapHeight(window), 10);
    window.click(kPredictedOutput + CPoint{7, 7});
    EXPECT_EQ(plugin.display("Output"), "Predict");
    const Stereo output = plugin.stream(input);
    window.settle();
    EXPECT_GT(tapHeight(window), 10);
    // A steady tone can be predicted from its own past, so the prediction must come out as loud as
    // the tone, within half a decibel.
    EXPECT_NEAR(finalGainDb(output[1], input[1]), 0, 0.5);
    EXPECT_EQ(test::rms(output[0]), 0);

    window.click(kClear);
    // The predictor is still adapting, and silence gives it nothing to learn, so the taps stay
    // cleared while audio runs.
    plugin.stream(Stereo{Signal(4096), Signal(4096)});
    window.settle();
    EXPECT_LT(tapHeight(window), 3);

    // A tone in noise on both sides: the error is the noise alone.
    window.click(kNormalOutput + CPoint{7, 7});
    const Signal toneInNoise = test::mixed(test::noise(2 * kSecond, 3, 0.05), test::sine(2 * kSecond, 500, 16000, 0.3));
    // The normal output is the input less the prediction. The filter can predict the tone but not
    // the noise, so the tone should drop by 20 dB, from an amplitude of 0.3 to below 0.03.
    const Signal error = plugin.stream(Stereo{toneInNoise, toneInNoise})[1];
    EXPECT_LT(test::toneDb(test::tail(error, kSecond / 2), 500, 16000), test::toDb(0.3) - 20);
    window.photograph("solvaro");
}

TEST(AdaptiveEditors, AMonoPredictorHasOneMeterOneLightAndOneChannelOfTaps) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Solvaro");
    // Set before the window opens, so that the window is first drawn for one channel.
    plugin.setChannelCount(1);
    test::OpenEditor window(desktop, plugin);
    predictWithFewTaps(window);
    plugin.stream(test::sine(kSecond, 500, 16000));
    window.settle();
    // The two points belong to separate meters in stereo. Here both must be green, as one wide
    // meter covers them.
    EXPECT_EQ(window.pixel({931, 430}), gui::kGreen);
    EXPECT_EQ(window.pixel({941, 430}), gui::kGreen);
    EXPECT_TRUE(isLit(window, {931, 291}));
    EXPECT_GT(tapHeight(window), 10);

    window.choose(kTapChannelMenu, 1);
    // With one channel there are no second taps to show, so the choice is refused and the
    // parameter stays at 0.
    EXPECT_EQ(plugin.get("coefsel"), 0);
    window.click(centreOf(kPredictorAdapt, 15));
    EXPECT_EQ(plugin.display("Adapt"), "Frozen");
    EXPECT_TRUE(readTextFile(folder.path() / "tarquel_coeffs1.txt"));
    // One channel writes one file; a second would mean that coefficients were saved for a channel
    // that does not exist.
    EXPECT_FALSE(readTextFile(folder.path() / "tarquel_coeffs2.txt"));
    window.photograph("solvaro-mono");

    // The host makes it stereo while the window is open.
    plugin.setChannelCount(2);
    plugin.stream(Stereo{test::sine(kSecond, 500, 16000), Signal(kSecond)});
    window.settle();
    EXPECT_EQ(window.pixel({931, 430}), gui::kGreen);
    // The right channel is silent, so black here shows that the single meter has split in two.
    EXPECT_EQ(window.pixel({941, 430}), gui::kBlack);
    window.choose(kTapChannelMenu, 1);
    // The choice refused in mono must work now, without reopening the window.
    EXPECT_EQ(plugin.get("coefsel"), 1);
}

TEST(AdaptiveEditors, EachSoundsWithItsWindowOpenAsItsHeadlessTwin) {
    const test::DataFolder folder;
    test::Desktop desktop;
    const Stereo input = echoScene(kSecond);
    for (const auto& [withWindow, headless] :
         {std::pair("DuonullVST", "DuonullHeadless"), {"Solvaro", "SolvaroHeadless"}}) {
        test::Plugin shown(withWindow), twin(headless);
        const test::OpenEditor window(desktop, shown);
        for (test::Plugin* plugin : {&shown, &twin}) {
            plugin->set("Adapt", 1);
            plugin->set("AdaptRt", 0.5f);
        }
        // The samples must match exactly, not just within a tolerance, so an open window may not
        // alter the sound at all. Both plugins get the same settings and input, and the window
        // stays open throughout the stream.
        EXPECT_TRUE(shown.stream(input) == twin.stream(input)) << withWindow;
    }
}

} // namespace
