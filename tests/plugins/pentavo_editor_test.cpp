/*
 * Works Pentavo's open window through fields, buttons, menus and the plot, and checks the filter
 * by its impulse response. Each test sets up a data folder, a desktop, a plug-in and a window, in
 * that order. The first test follows a band through entry, dragging, saving and loading; the
 * others change the view while a second thread streams audio, and change the host's rate under an
 * open window.
 */
#include "tests/support/data_folder.h"
#include "tests/support/open_editor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr gui::CPoint kCentreField{240, 112}, kWidthField{240, 166}, kFloorField{240, 274};
constexpr gui::CPoint kAddBand{670, 82}, kAddSeries{670, 106}, kClear{670, 197}, kSave{670, 281}, kLoad{670, 305};
constexpr gui::CPoint kZoomIn{607, 545}, kZoomOut{632, 545}, kZoomReset{657, 545};
constexpr gui::CRect kModeMenu{13, 80, 124, 97}, kAveragingMenu{588, 358, 699, 375}, kChannelMenu{588, 444, 699, 461};

/// The point of the unzoomed plot at -20 dB.
gui::CPoint plotAt(int frequencyHz, int rateHz = 16000) { return {15 + frequencyHz * 494 / (rateHz / 2), 446}; }

/// Whether the status line at the foot of the window shows its colour of trouble.
bool saysAProblem(test::OpenEditor& window) {
    return std::ranges::any_of(window.pixels({10, 579, 715, 596}), [](const gui::CColor& colour) {
        return colour.red > 200 && colour.green < 160 && colour.blue < 160;
    });
}

TEST(PentavoEditor, WhatIsBuiltInTheWindowIsHeardSavedAndLoaded) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Pentavo");
    plugin.set("showin", 1);
    plugin.set("showout", 1);
    test::OpenEditor window(desktop, plugin);
    const auto gainDb = [&](double hz) { return test::responseDb(plugin.impulseResponse(), hz, 16000); };
    const auto photograph = [&](const std::string& name) {
        plugin.stream(test::mixed(test::noise(8192, 1, 0.05), test::sine(8192, 3000, 16000)));
        window.photograph(name);
        // Silence clears the test sound out of the filter, so that it does not disturb a later
        // impulse response.
        plugin.stream(test::Signal(8192));
    };
    photograph("pentavo-notch-list");

    window.enter(kCentreField, "1000");
    window.click(kAddBand);
    window.enter(kWidthField, "60");
    EXPECT_NEAR(gainDb(1000), -40, 1);
    window.enter(kWidthField, "160");
    // Goes from column 15 + 61 = 76 to column 15 + 185 = 200; the integer division in plotAt()
    // drops the fractions.
    window.drag(plotAt(1000), plotAt(3000));
    EXPECT_NEAR(gainDb(1000), 0, 0.1);
    EXPECT_NEAR(gainDb(3000), -40, 1);
    photograph("pentavo");

    window.clickAndChoose(kSave, folder.path() / "mine.pvs");
    window.click(kClear);
    // The file does not exist, so loading fails: the status line says so and the list stays as
    // Clear left it.
    window.clickAndChoose(kLoad, folder.path() / "missing.pvs");
    EXPECT_TRUE(saysAProblem(window));
    EXPECT_NEAR(gainDb(3000), 0, 0.1);
    window.clickAndChoose(kLoad, folder.path() / "mine.pvs");
    EXPECT_FALSE(saysAProblem(window));
    // mine.pvs is a file and not a folder, so nothing can be saved inside it. The loaded filter
    // has to survive the failure.
    window.clickAndChoose(kSave, folder.path() / "mine.pvs" / "inside.pvs");
    EXPECT_TRUE(saysAProblem(window));
    EXPECT_NEAR(gainDb(3000), -40, 1);
    window.enter(kCentreField, "500");
    window.click(kAddSeries);
    photograph("pentavo-notch-series");

    window.choose(kModeMenu, 1);
    window.enter(kFloorField, "30");
    // In this mode sound is held at the floor unless a band lets it through, so 1000 Hz sits at
    // -30 dB.
    EXPECT_NEAR(gainDb(1000), -30, 0.1);
    photograph("pentavo-slot-list");
    window.click(kAddBand);
    window.enter(kWidthField, "60");
    EXPECT_NEAR(gainDb(500), 0, 0.1);
    window.click(kZoomIn);
    photograph("pentavo-slot-band");
    window.click(kAddSeries);
    photograph("pentavo-slot-series");
}

TEST(PentavoEditor, ZoomingAndAveragingAreSafeWhileAudioRuns) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Pentavo");
    plugin.set("showin", 1);
    test::OpenEditor window(desktop, plugin);
    std::atomic<bool> running = true;
    std::thread audio([&] {
        for (uint32_t call = 0; running; ++call) {
            plugin.stream(test::noise(512, call, 0.1));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 6; ++step)
            window.click(kZoomIn);
        window.choose(kAveragingMenu, round);
        window.choose(kChannelMenu, 2 - round);
        window.click(kZoomOut);
        window.click(kZoomReset);
    }
    running = false;
    // Joined before the parameters are read and before the plug-in that the thread uses is
    // destroyed. Destroying a thread that is still joinable would end the program.
    audio.join();
    // The last round, 2, chose averaging 2 and channel 2 - 2 = 0.
    EXPECT_EQ(plugin.get("AvgMode"), 2);
    EXPECT_EQ(plugin.get("ChSel"), 0);
}

TEST(PentavoEditor, AnOpenWindowFollowsTheHostsRate) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::Plugin plugin("Pentavo");
    test::OpenEditor window(desktop, plugin);
    plugin.setSampleRate(48000);
    window.settle();
    // Column 15 + 247 = 262 is 12000 Hz at the new rate; a plot still scaled for 16000 Hz would
    // take it as 4000 Hz.
    window.click(plotAt(12000, 48000));
    window.click(kAddBand);
    window.enter(kWidthField, "300");
    EXPECT_NEAR(test::responseDb(plugin.impulseResponse(), 12000, 48000), -40, 1);
    window.photograph("pentavo-48000");
}

} // namespace
