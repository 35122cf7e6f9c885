/*
 * Drives the Obverso plug-in through its open window and checks the outcome in parameter displays,
 * pixels and rendered sound. A fixture holds the desktop, the plug-in and the window; a test calls
 * open() before it clicks, types or plays. Sound given to play() reaches the analyzer while the
 * window settles, Build turns what the analyzer holds into the manual filter, and
 * spreadAfterFilterDb() measures how flat tilted noise comes out. The closing test opens no
 * window.
 */
#include "platform/gui/palette.h"
#include "tests/plugins/coloured_noise.h"
#include "tests/support/open_editor.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using test::Signal;

constexpr double kRateHz = 16000;
constexpr size_t kSecond = 16000;

// Switches and buttons by their top left corners, fields by a point inside.
constexpr gui::CPoint kAttack{54, 141}, kFlat{200, 101}, kPink{200, 126}, kAuto{54, 211}, kManual{54, 235};
constexpr gui::CPoint kAdapt{287, 221}, kAutoGain{500, 137}, kRunAnalyzer{245, 221}, kResample{530, 304};
constexpr gui::CPoint kClear{185, 220}, kBuild{295, 270};
constexpr gui::CPoint kAmountField{640, 87}, kUpperLimitField{640, 260}, kRateField{300, 260}, kCountField{640, 401};
constexpr gui::CRect kChannelMenu{588, 446, 699, 463};
/// Where the dropped menu shows its second entry.
constexpr gui::CPoint kSecondChannel{600, 488};
/// A pixel of a switch's face, beside the tick that the on state shows.
constexpr gui::CPoint kFace{3, 3};
constexpr gui::CColor kSwitchOn{56, 189, 248}, kSwitchOff{10, 13, 17};

class ObversoEditor : public testing::Test {
protected:
    // Not the opposite of isOff(): where a switch is hidden the pixel has some third colour and
    // both return false, which is how a test below tells that Auto's switch is gone.
    bool isOn(gui::CPoint control) { return window().pixel(control + kFace) == kSwitchOn; }
    bool isOff(gui::CPoint control) { return window().pixel(control + kFace) == kSwitchOff; }

    // Valid once open() has run; before that the optional is empty.
    test::OpenEditor& window() { return *window_; }
    void open() { window_.emplace(desktop, plugin); }

    /// Plays a signal through in pieces that the analyzer can take between two idle calls.
    void play(const Signal& signal) {
        constexpr size_t kPiece = 8 * 2048;
        // The last piece may be shorter: 300 * 2048 samples make 37 pieces of 16384 and one of
        // 8192.
        for (size_t done = 0; done < signal.size(); done += kPiece) {
            plugin.stream(Signal(signal.begin() + done, signal.begin() + std::min(done + kPiece, signal.size())));
            window().settle();
        }
    }

    /// The spread of the bands of a tilted noise after the filter.
    double spreadAfterFilterDb() {
        const Signal white = test::noise(6 * kSecond, 2, 0.05), output = plugin.render(test::tilted(white));
        // The first two seconds are left out. The white reference ends 512 samples early to allow
        // for the manual mode's delay: of 96000 samples, the output's 32000 to 95999 are set
        // against the input's 31488 to 95487.
        return test::spreadDb(test::tail(output, 4 * kSecond),
                              std::span(white).last(4 * kSecond + 512).first(4 * kSecond), kRateHz);
    }

    void photograph(const std::string& name) {
        plugin.stream(test::tilted(test::noise(4 * 2048, 3, 0.05)));
        window().photograph(name);
    }

    test::Desktop desktop;
    test::Plugin plugin{"Obverso"};

private:
    // Declared after the desktop and the plug-in, so it is destroyed before both.
    std::optional<test::OpenEditor> window_;
};

TEST_F(ObversoEditor, BuildsFromTheMeasuredSpectrumAFilterThatFlattensIt) {
    open();
    photograph("obverso-auto");
    window().click(kManual + kFace);
    window().click(kFlat + kFace);
    window().enter(kCountField, "50");
    EXPECT_EQ(plugin.display("AdptMde"), "Manual");
    EXPECT_EQ(plugin.display("OutSh"), "Flat");
    EXPECT_EQ(plugin.display("NumAvg"), "50");
    // The baseline before Build; without it a low spread later would not show that Build did the
    // work.
    const double spreadBeforeDb = spreadAfterFilterDb();
    EXPECT_GT(spreadBeforeDb, 15);
    RecordProperty("spreadBeforeDb", std::to_string(spreadBeforeDb));

    play(test::tilted(test::noise(300 * 2048, 1, 0.05)));
    photograph("obverso-manual");
    window().click(kBuild);
    const double spreadDb = spreadAfterFilterDb();
    EXPECT_LT(spreadDb, 1);
    RecordProperty("spreadDb", std::to_string(spreadDb));
    play(test::tilted(test::noise(150 * 2048, 1, 0.05)));
    photograph("obverso");

    // Clear empties the analyzer, so a second Build has nothing to invert.
    window().click(kClear);
    window().click(kBuild);
    // The spread is back, so building from the emptied analyzer replaces the good filter and does
    // not keep it.
    EXPECT_GT(spreadAfterFilterDb(), 15);
}

TEST_F(ObversoEditor, WhatIsTypedOrSwitchedIsApplied) {
    open();
    window().enter(kAmountField, "30");
    window().enter(kUpperLimitField, "4000");
    EXPECT_EQ(plugin.display("FiltAmt"), "30");
    EXPECT_EQ(plugin.display("UpLimt"), "4000");
    window().enter(kRateField, "0");
    // The parameter runs opposite to the field: 0 typed is stored as 1, and 1 as 0.
    EXPECT_EQ(plugin.get("AdapRt"), 1);
    window().enter(kRateField, "1");
    EXPECT_EQ(plugin.get("AdapRt"), 0);
    window().enter(kRateField, "0.01");
    EXPECT_EQ(plugin.display("AdapRt"), "0.01000");

    // A choice that is already made stays made.
    window().click(kAttack + kFace);
    window().click(kAttack + kFace);
    window().click(kAdapt + kFace);
    window().click(kAutoGain + kFace);
    EXPECT_EQ(plugin.display("FiltOp"), "Attack");
    EXPECT_EQ(plugin.display("Adapt"), "NoAdapt");
    EXPECT_EQ(plugin.display("AutoGn"), "NoAuto");
    window().choose(kChannelMenu, 2);
    // The channel is kept as the plain index of the menu entry, not scaled to 0..1.
    EXPECT_EQ(plugin.get("chsel"), 2);
    photograph("obverso-auto-attack");

    plugin.setSampleRate(44100);
    window().click(kResample + kFace);
    EXPECT_EQ(plugin.display("Resamp"), "Resamp");
    photograph("obverso-resampled");
}

TEST_F(ObversoEditor, ShowsAndBuildsWhatAHostSetsFromAnotherThread) {
    open();
    const auto setFromHostThread = [&](std::initializer_list<std::pair<const char*, float>> settings) {
        // Joined before settle(), so the settings are complete when the window catches up on the
        // test's own thread, and the captured list outlives its use.
        std::thread([&] {
            for (const auto& [name, value] : settings)
                plugin.set(name, value);
        }).join();
        window().settle();
    };
    setFromHostThread({{"OutSh", 0}, {"AdptMde", 1}, {"NumAvg", 49.0f / 9998}});
    EXPECT_TRUE(isOn(kFlat));
    EXPECT_TRUE(isOff(kPink));
    EXPECT_TRUE(isOn(kManual));
    EXPECT_TRUE(isOff(kAuto));
    EXPECT_TRUE(isOn(kRunAnalyzer));
    EXPECT_FALSE(isOn(kAutoGain) || isOff(kAutoGain)) << "Auto's switch is still shown";

    play(test::tilted(test::noise(300 * 2048, 1, 0.05)));
    setFromHostThread({{"Build", 1}, {"RunAnal", 0}, {"UpLimt", 1 - 4000.0f / 8000}});
    EXPECT_LT(spreadAfterFilterDb(), 1);
    EXPECT_TRUE(isOff(kRunAnalyzer));
    // The right marker now stands in the middle of the plot, which spans columns 15 to 511, on the point of 4000 Hz.
    const auto isMarked = [&](int column) { return window().pixel({column, 450}) == gui::kRed; };
    // 4000 of 8000 Hz is half of the 496 columns: 15 + 248 = 263. The former 5000 Hz stood at 15 +
    // 310 = 325.
    EXPECT_TRUE(isMarked(263));
    EXPECT_FALSE(isMarked(325)) << "still at 5000 Hz";
    photograph("obverso-frozen");
}

TEST_F(ObversoEditor, InMonoOffersOneChannelAndBuildsAsInStereo) {
    // Set before the window opens, so that the editor starts with one channel.
    ASSERT_TRUE(plugin.setChannelCount(1));
    open();
    window().click(kChannelMenu.centre());
    EXPECT_NE(window().pixel(kSecondChannel), gui::palette::kList) << "the menu offers the right channel";
    window().type({&test::HostWindow::kEscape, 1});
    window().click(kManual + kFace);
    window().click(kFlat + kFace);
    window().enter(kCountField, "50");
    play(test::tilted(test::noise(300 * 2048, 1, 0.05)));
    photograph("obverso-mono");
    window().click(kBuild);
    EXPECT_LT(spreadAfterFilterDb(), 1);
}

TEST(ObversoLibraries, SoundTheSameWithAndWithoutTheEditor) {
    test::Plugin withEditor("Obverso"), headless("ObversoHeadless");
    const Signal input = test::tilted(test::noise(4 * kSecond, 1, 0.05));
    for (const auto& [name, value] : {std::pair{"", 0.0f}, {"FiltOp", 1}, {"OutSh", 0.5f}, {"AdptMde", 1}}) {
        if (*name != '\0') {
            withEditor.set(name, value);
            headless.set(name, value);
        }
        // Compares sample for sample with no tolerance. Settings and filter history carry over
        // from round to round, so both plug-ins have to be given the same calls.
        EXPECT_TRUE(withEditor.render(input) == headless.render(input)) << name;
    }
}

} // namespace
