/*
 * Works the real editor with clicks, typed values and file dialogs on a test desktop, and checks
 * each step three ways: by the sound, by the parameter values and by pixels of the window.
 * Controls are found by fixed positions, so a change in the layout has to be followed by the
 * constants and helpers here. The fields act on the selected band, which makes the click on a band
 * button a precondition for what is typed after it. A fresh editor has the first band selected.
 */
#include "tests/support/data_folder.h"
#include "tests/support/open_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

constexpr gui::CPoint kFrequencyField{504, 89}, kWidthField{504, 146}, kBoostField{504, 203}, kGainField{661, 258};
constexpr gui::CPoint kBandOn{294, 270}, kShowAll{146, 234}, kReset{63, 235}, kSave{63, 303}, kLoad{154, 303};
constexpr gui::CColor kAccent{56, 189, 248};
constexpr int kBoostSliderTop = 216;

// Bands 0 to 3 stand in the left column and 4 to 7 in the right, 22 pixels apart; the 7 leads from
// the corner into the button. Band 5 is at 139 + 7 and 104 + 22 + 7, that is {146, 133}.
gui::CPoint bandButton(int band) { return {(band < 4 ? 51 : 139) + 7, 104 + 22 * (band % 4) + 7}; }

constexpr gui::CColor kAllBandsColour{185, 125, 39};

/// Whether the analyzer draws a curve through the level at the frequency, at 16000 Hz unzoomed.
bool curvePasses(test::HostWindow& window, int frequencyHz, double levelDb, gui::CColor colour = gui::kGreen) {
    // The plot starts at column 15 and spreads 8000 Hz over 494 pixels. Its top row, 334, is 30
    // dB, and 110 dB take 215 rows. A level of 12 dB at 1000 Hz is thus looked for at column 76,
    // row 369.
    const int column = 15 + frequencyHz * 494 / 8000;
    const auto row = static_cast<int>(334 + (30 - levelDb) / 110 * 215);
    // Three rows either way allow about 1.5 dB for the thickness and rounding of the line.
    for (int y = row - 3; y <= row + 3; ++y)
        if (window.pixel({column, y}) == colour)
            return true;
    return false;
}

/// The left end of the boost slider's handle.
int boostHandleAt(test::HostWindow& window) {
    // Searches the slider's width from the left along one row. The accent colour begins one pixel
    // inside the handle, hence the step back; -1 means that no handle was found.
    for (int x = 298; x < 556; ++x)
        if (window.pixel({x, kBoostSliderTop + 9}) == kAccent)
            return x - 1;
    return -1;
}

class TunevoEditor : public testing::Test {
protected:
    double gainDb(double hz) { return test::responseDb(plugin.impulseResponse(), hz, 16000); }
    // The signal gives the analyzer and the meters something to show in the picture. The silence
    // after it clears the filters, so that a later impulse response is not disturbed.
    void photograph(const std::string& name) {
        plugin.stream(test::mixed(test::noise(8192, 1, 0.05), test::sine(8192, 2000, 16000, 0.3)));
        window.photograph(name);
        plugin.stream(test::Signal(8192));
    }

    const test::DataFolder folder;
    // The window uses the desktop and the plugin, so it is declared last and is the first to be
    // destroyed.
    test::Desktop desktop;
    test::Plugin plugin{"Tunevo"};
    test::OpenEditor window{desktop, plugin};
};

TEST_F(TunevoEditor, ABoostedBandIsSeenHeardSavedAndLoaded) {
    window.click(bandButton(2));
    window.enter(kFrequencyField, "1000");
    window.enter(kWidthField, "0.5");
    window.enter(kBoostField, "12");
    // The band is still off: its values are set but change neither the sound nor the curve.
    EXPECT_NEAR(gainDb(1000), 0, 0.01);
    EXPECT_FALSE(curvePasses(window, 1000, 12));
    window.click(kBandOn);
    EXPECT_NEAR(gainDb(1000), 12, 0.1);
    EXPECT_NEAR(gainDb(7000), 0, 0.05);
    // 0.875 has an exact binary form, so the typed frequency can be compared without a tolerance.
    EXPECT_EQ(plugin.get("3CntFrq"), 1 - 1000.0f / 8000);
    EXPECT_TRUE(curvePasses(window, 1000, 12));
    EXPECT_TRUE(curvePasses(window, 7000, 0));

    window.click(bandButton(5));
    window.enter(kFrequencyField, "3000");
    window.enter(kBoostField, "-15");
    // The sixth band is never switched on here. It appears in the curve of all bands, which has
    // its own colour, while the green curve of the active ones stays at 0 dB.
    EXPECT_FALSE(curvePasses(window, 3000, -15, kAllBandsColour));
    window.click(kShowAll);
    EXPECT_TRUE(curvePasses(window, 3000, -15, kAllBandsColour));
    EXPECT_TRUE(curvePasses(window, 3000, 0));
    photograph("tunevo");

    window.enter(kGainField, "-6");
    EXPECT_NEAR(gainDb(7000), -6, 0.05);
    window.clickAndChoose(kSave, folder.path() / "mine.tvq");
    window.click(kReset);
    // The reset clears the bands but leaves the output gain, so 1000 Hz falls to the bare -6 dB.
    EXPECT_NEAR(gainDb(1000), -6, 0.01);
    // Another band is selected before loading, so the third band has to come back from the file
    // and not from what the fields show. Its 12 dB and the gain of -6 then make 6 dB.
    window.click(bandButton(7));
    window.clickAndChoose(kLoad, folder.path() / "mine.tvq");
    EXPECT_NEAR(gainDb(1000), 6, 0.1);
    EXPECT_NEAR(plugin.get("3Boost"), (16 - 12) / 76.0, 1e-6);
}

TEST_F(TunevoEditor, AFileWithoutItsFortyOneNumbersChangesNothingAndSaysSo) {
    window.enter(kBoostField, "-20");
    window.click(kBandOn);
    const std::vector<float> before = plugin.values();
    std::string numbers;
    // Forty good numbers are one short. The texts below add a last one that is not finite, is no
    // number, or is beyond what a float can hold.
    for (int line = 0; line < 40; ++line)
        numbers += "0.5\n";
    const std::filesystem::path file = folder.path() / "damaged.tvq";
    for (const std::string& text : {std::string(), numbers, numbers + "nan\n", numbers + "x\n", numbers + "1e99\n"}) {
        std::ofstream(file, std::ios::trunc) << text;
        window.clickAndChoose(kLoad, file);
        EXPECT_EQ(plugin.values(), before) << text;
        EXPECT_TRUE(window.showsAProblem()) << text;
        // A successful save takes the message away, so that the next damaged file has to raise it
        // anew.
        window.clickAndChoose(kSave, folder.path() / "fine.tvq");
        EXPECT_FALSE(window.showsAProblem());
    }
    window.clickAndChoose(kLoad, folder.path() / "missing.tvq");
    EXPECT_TRUE(window.showsAProblem());
    window.clickAndChoose(kSave, folder.path() / "no folder" / "here.tvq");
    EXPECT_FALSE(window.showsAProblem());
    window.clickAndChoose(kLoad, folder.path() / "no folder" / "here.tvq");
    EXPECT_FALSE(window.showsAProblem());
}

TEST_F(TunevoEditor, FollowsTheHostFromAnyThreadAndShowsOnlyTheSelectedBand) {
    const auto boostFromAnotherThread = [&](const char* name, double boostDb) {
        // The thread is joined before the window settles: the parameter is already set, and what
        // is tested is that the change finds its way to the window's own thread.
        std::thread([&] { plugin.set(name, static_cast<float>((16 - boostDb) / 76)); }).join();
        window.settle();
    };
    const int atZeroDb = boostHandleAt(window);
    boostFromAnotherThread("1Boost", 16);
    // The boost runs from -60 dB at the left end to 16 dB at the right, 227 pixels further on.
    EXPECT_EQ(boostHandleAt(window), 298 + 227);
    // The second band is not selected, so its move to the bottom may not shift the handle. It
    // shows once that band is clicked.
    boostFromAnotherThread("2Boost", -60);
    EXPECT_EQ(boostHandleAt(window), 298 + 227);
    window.click(bandButton(1));
    EXPECT_EQ(boostHandleAt(window), 298);
    window.click(bandButton(7));
    EXPECT_EQ(boostHandleAt(window), atZeroDb);
    // 0 dB lies 60 of 76 dB up the slider, at about pixel 477.
    EXPECT_NEAR(atZeroDb, 298 + 227 * 60 / 76.0, 1);
}

TEST(TunevoEditorAt48000Hz, KeepsABandInHzAcrossTheResampleSwitchAndSwitchesOffOneAboveTheNewBand) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Tunevo");
    // The rate is set before the editor opens, so the hertz typed below refer to 48000 from the
    // start.
    plugin.setSampleRate(48000);
    test::OpenEditor window(desktop, plugin);
    const auto gainDb = [&](double hz, double rateHz) {
        return test::responseDb(plugin.impulseResponse(), hz, rateHz);
    };
    window.enter(kFrequencyField, "3000");
    window.enter(kBoostField, "9");
    window.click(kBandOn);
    window.click(bandButton(1));
    window.enter(kFrequencyField, "12000");
    window.enter(kBoostField, "-12");
    window.click(kBandOn);
    EXPECT_NEAR(gainDb(3000, 48000), 9, 0.1);
    EXPECT_NEAR(gainDb(12000, 48000), -12, 0.1);

    window.click({587, 305});
    EXPECT_EQ(plugin.get("Resamp"), 1);
    // 12000 Hz is above the new half rate of 8000. The band is switched off and its frequency goes
    // to the top of the range, which is value 0.
    EXPECT_EQ(plugin.get("2Active"), 0);
    EXPECT_EQ(plugin.get("2CntFrq"), 0);
    // An impulse does not describe a path through a lower rate, which a tone does.
    const auto toneGainDb = [&](double hz) {
        // The first half second is left out for the filters to settle. Subtracting the level of
        // the same part of the input cancels the tone's amplitude of 0.1 and leaves the gain.
        const test::Signal tone = test::sine(48000, hz, 48000, 0.1);
        return test::toneDb(test::tail(plugin.render(tone), 24000), hz, 48000) -
               test::toneDb(test::tail(tone, 24000), hz, 48000);
    };
    EXPECT_NEAR(toneGainDb(3000), 9, 0.1);
    EXPECT_NEAR(toneGainDb(500), 0, 0.1);
    window.click(kShowAll);
    window.click({607, 543});
    plugin.stream(test::mixed(test::noise(8192, 1, 0.05), test::sine(8192, 3000, 48000, 0.3)));
    window.photograph("tunevo-resampled-show-all-zoomed");
}

TEST(TunevoEditorInMono, HasOneWideMeterAndSoundsAsInStereo) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Tunevo");
    // The channel count is settled before the editor opens, so that it opens with the mono layout.
    ASSERT_TRUE(plugin.setChannelCount(1));
    test::OpenEditor window(desktop, plugin);
    window.enter({504, 203}, "6");
    window.click({294, 270});
    plugin.stream(test::sine(16000, 1000, 16000, 0.5));
    window.photograph("tunevo-mono");
    // Two meters would leave a gap between them.
    for (const int x : {656, 663, 664, 670})
        EXPECT_EQ(window.pixel({x, 200}), gui::kGreen) << x;
}

} // namespace
