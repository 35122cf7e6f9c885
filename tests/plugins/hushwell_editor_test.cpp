/*
 * Drives the plug-in through its editor window, with clicks, drags and file choices, and checks
 * the result three ways: in the parameters, in the rendered sound and in single pixels. Band
 * sliders are counted from 0 here while the parameters count from 1, so slider 10 writes Band11. A
 * band at 1 lets its part of the spectrum through and a band at 0 takes the full reduction. The
 * sound is compared only after the plug-in has had time to learn the steady tones as noise.
 */
#include "tests/support/data_folder.h"
#include "tests/support/open_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

constexpr gui::CRect kModeMenu{10, 83, 90, 100};
constexpr gui::CPoint kAllToFullAttenuation{50, 170}, kSave{87, 257}, kLoad{178, 257};
constexpr gui::CColor kAccent{56, 189, 248};
constexpr size_t kDelay = 768;
constexpr double kRateHz = 16000;

int sliderColumn(int band) { return 105 + 26 * band; }

/// The top of a band slider's handle, whichever of the two handles it has.
int handleTop(test::HostWindow& window, int band) {
    // Scans three pixels left of the slider's centre, from the top of its range downwards, and
    // takes the first pixel in either handle colour. The pixel above that one counts as the top,
    // so a handle found at row 87 gives 86; without a handle the result is -1.
    for (int y = 86; y < 226; ++y)
        if (const gui::CColor c = window.pixel({sliderColumn(band) - 3, y});
            c == kAccent || c == gui::CColor{74, 85, 100})
            return y - 1;
    return -1;
}

class HushwellEditor : public testing::Test {
protected:
    /// The change of two steady tones, one in band 2 and one in band 15, once the noise has been learnt.
    std::pair<double, double> tonesChangeDb() {
        // Restarts the learning, so that what an earlier call taught the plug-in does not count.
        plugin.set("Clear", 1);
        test::Signal input = test::mixed(test::sine(4 * 16000 + kDelay, 1000, kRateHz, 0.2),
                                         test::sine(4 * 16000 + kDelay, 6000, kRateHz, 0.2));
        const test::Signal output = plugin.render(input);
        const auto lastHalfSecond = test::tail(output, 8000);
        // Measured at 1000 Hz only, yet valid for both results, because the two tones have the
        // same amplitude of 0.2. The delay needs no correction either, as the tones are steady
        // over the half second compared.
        const double inputDb = test::toneDb(test::tail(input, 8000), 1000, kRateHz);
        return {test::toneDb(lastHalfSecond, 1000, kRateHz) - inputDb,
                test::toneDb(lastHalfSecond, 6000, kRateHz) - inputDb};
    }

    /// After the noise has been learnt, and with the analyzer's queue emptied.
    void photograph(const std::string& name) {
        const auto signal = [](size_t length) {
            return test::mixed(test::noise(length, 1, 0.05), test::sine(length, 2000, kRateHz, 0.3));
        };
        plugin.stream(signal(3 * 16000));
        window.settle();
        plugin.stream(signal(8192));
        window.photograph(name);
    }

    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin{"Hushwell"};
    // Declared last because it is built from the desktop and the plug-in; it is therefore also
    // destroyed before them.
    test::OpenEditor window{desktop, plugin};
};

TEST_F(HushwellEditor, AShapeDrawnInAdvancedModeIsHeardSavedAndLoaded) {
    plugin.set("showin", 1);
    plugin.set("showout", 1);
    photograph("hushwell-basic");
    window.choose(kModeMenu, 1);
    EXPECT_EQ(plugin.get("Mode"), 1);
    // The handles start at row 195 and can rise 109 rows to 86. A drag of 150 rows overshoots
    // that, so each band ends at exactly 1.
    for (int band = 10; band < 20; ++band)
        window.drag({sliderColumn(band), 210}, {sliderColumn(band), 60});
    EXPECT_EQ(plugin.get("Band11"), 1);
    EXPECT_EQ(plugin.get("Band10"), 0);
    const auto [lowDb, highDb] = tonesChangeDb();
    // 1000 Hz lies under slider 2, which was not drawn and is still at 0, while 6000 Hz lies under
    // slider 15, inside the drawn range.
    EXPECT_LT(lowDb, -30);
    EXPECT_NEAR(highDb, 0, 0.1);
    photograph("hushwell");

    const std::vector<float> shaped = plugin.values();
    window.clickAndChoose(kSave, folder.path() / "shape.hwq");
    // Destroys the shape before the file is loaded, so that the comparison below can only succeed
    // if the file brings it back.
    window.click(kAllToFullAttenuation);
    EXPECT_EQ(plugin.get("Band11"), 0);
    EXPECT_LT(tonesChangeDb().second, -30);
    window.clickAndChoose(kLoad, folder.path() / "shape.hwq");
    EXPECT_FALSE(window.showsAProblem());
    EXPECT_EQ(plugin.values(), shaped);
    EXPECT_NEAR(tonesChangeDb().second, 0, 0.1);
}

TEST_F(HushwellEditor, AFileWithoutItsTwentyNumbersChangesNothingAndSaysSo) {
    window.choose(kModeMenu, 1);
    // Moves one band off its initial value, so that a load that reset the bands or applied the
    // leading 0.5 values would show.
    window.drag({sliderColumn(3), 210}, {sliderColumn(3), 150});
    const std::vector<float> before = plugin.values();
    std::string numbers;
    for (int line = 0; line < 19; ++line)
        numbers += "0.5\n";
    const std::filesystem::path file = folder.path() / "damaged.hwq";
    for (const std::string& text : {std::string(), numbers, numbers + "inf\n", numbers + "half\n"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the editor reads it.
        std::ofstream(file, std::ios::trunc) << text;
        window.clickAndChoose(kLoad, file);
        EXPECT_EQ(plugin.values(), before) << text;
        EXPECT_TRUE(window.showsAProblem()) << text;
    }
    window.clickAndChoose(kLoad, folder.path() / "missing.hwq");
    EXPECT_TRUE(window.showsAProblem());
    // Twenty valid numbers take the problem away again, and they fill the bands in order: the
    // first goes to Band1 and the last to Band20.
    std::ofstream(file, std::ios::trunc) << numbers << "0.25\n";
    window.clickAndChoose(kLoad, file);
    EXPECT_FALSE(window.showsAProblem());
    EXPECT_EQ(plugin.get("Band1"), 0.5f);
    EXPECT_EQ(plugin.get("Band20"), 0.25f);
}

TEST_F(HushwellEditor, BasicModeMirrorsTheMasterAndEachModeFollowsOnlyItsOwnParameters) {
    const auto fromAnotherThread = [&](const char* name, float value) {
        // Joined before the window settles, so the new value is in place by the time the editor
        // handles its pending work and the pixels are read.
        std::thread([&] { plugin.set(name, value); }).join();
        window.settle();
    };
    constexpr int kTop = 86, kBottom = 226 - 31;
    EXPECT_EQ(handleTop(window, 0), kBottom);
    fromAnotherThread("MAtten", 1);
    fromAnotherThread("Band6", 0.5f);
    // Band6 is at 0.5 by now, but slider 5 still has to show the master's 1.
    for (const int band : {0, 5, 19})
        EXPECT_EQ(handleTop(window, band), kTop) << band;
    // In this mode only the first slider moves the master; the same drag on slider 7 has no
    // effect.
    window.drag({sliderColumn(7), kTop + 15}, {sliderColumn(7), 200});
    EXPECT_EQ(plugin.get("MAtten"), 1);
    EXPECT_EQ(handleTop(window, 7), kTop);
    // The drag covers 99 of the 109 rows, which leaves the master near 0.09, and slider 19 follows
    // it down.
    window.drag({sliderColumn(0), kTop + 15}, {sliderColumn(0), 200});
    EXPECT_LT(plugin.get("MAtten"), 0.2f);
    EXPECT_GT(handleTop(window, 19), kTop + 80);

    fromAnotherThread("Mode", 1);
    // Band6 kept the 0.5 it was given in the other mode: halfway between 86 and 195 is 140.5,
    // drawn at 141. Slider 0 is at the bottom because dragging the master did not write Band1.
    EXPECT_EQ(handleTop(window, 5), (kTop + kBottom + 1) / 2);
    EXPECT_EQ(handleTop(window, 0), kBottom);
    fromAnotherThread("MAtten", 1);
    EXPECT_EQ(handleTop(window, 0), kBottom);
    photograph("hushwell-advanced");
}

TEST(HushwellEditorInMono, HasOneWideMeter) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Hushwell");
    ASSERT_TRUE(plugin.setChannelCount(1));
    test::OpenEditor window(desktop, plugin);
    plugin.stream(test::sine(16000, 1000, kRateHz, 0.5));
    window.photograph("hushwell-mono");
    // The columns reach across the meter, with 670 and 671 side by side, so a gap there between
    // two separate meters would fail.
    for (const int x : {663, 670, 671, 677})
        EXPECT_EQ(window.pixel({x, 180}), gui::kGreen) << x;
}

} // namespace
