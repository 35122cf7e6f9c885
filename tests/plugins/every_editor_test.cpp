// What must hold for every library with a window.
#include "tests/support/allocations.h"
#include "tests/support/data_folder.h"
#include "tests/support/deliverables.h"
#include "tests/support/open_editor.h"

#include <atomic>
#include <thread>

namespace {

// Opens and closes editor windows while other threads stream audio and move parameters, first for
// one library at a time and then for the libraries with a window together. Opening, idling and
// closing happen on the test's own thread; the audio threads work on the same plug-ins until a
// shared flag ends them. The flag must go down and the threads be joined before the plug-ins are
// destroyed, because the threads hold references to both.
class EveryEditor : public test::DeliverableTest {};

TEST_P(EveryEditor, OpensAndClosesWhileAudioRunsAndParametersMove) {
    test::Plugin plugin(GetParam());
    test::Desktop desktop;
    test::HostWindow window(desktop, {1000, 600}, [] {});
    std::atomic<bool> running = true;
    std::thread audio([&] {
        for (int32_t call = 0; running; ++call) {
            plugin.stream(test::noise(512));
            // The values cycle through 0.45, 0.95 and 1.45, so the sweep also goes above the
            // normal range.
            plugin.set(call % plugin.parameterCount(), static_cast<float>(call % 3) / 2 + 0.45f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}), 1);
        plugin.send({vst::effEditIdle});
        plugin.send({vst::effEditClose});
    }
    running = false;
    audio.join();
}

TEST_P(EveryEditor, ProcessingAllocatesNothingWithTheWindowOpen) {
    test::Plugin plugin(GetParam());
    test::Desktop desktop;
    const test::OpenEditor window(desktop, plugin);
    test::Stereo signal{test::noise(50000), test::noise(50000)};
    // The signal is built beforehand and moved in, so that copying its buffers does not count as
    // an allocation of the plug-in.
    EXPECT_EQ(test::allocationsDuring([&] { plugin.stream(std::move(signal)); }), 0);
}

std::vector<std::string> editorBuilds() {
    std::vector<std::string> names = test::deliverableNames();
    std::erase_if(names, [](const std::string& name) { return name.ends_with("Headless"); });
    return names;
}

INSTANTIATE_TEST_SUITE_P(, EveryEditor, testing::ValuesIn(editorBuilds()), test::deliverableName);

TEST(AllEditors, OpenAndCloseTogetherWhileEachPlugInRunsAudio) {
    const test::DataFolder folder;
    test::Desktop desktop;
    std::vector<std::unique_ptr<test::Plugin>> plugins;
    for (const std::string& name : editorBuilds())
        plugins.push_back(std::make_unique<test::Plugin>(name));
    std::atomic<bool> running = true;
    std::vector<std::thread> audio;
    audio.reserve(plugins.size());
    for (const auto& plugin : plugins) {
        audio.emplace_back([&running, &plugin = *plugin] {
            for (int32_t call = 0; running; ++call) {
                plugin.stream(test::noise(512, static_cast<uint32_t>(call)));
                plugin.set(call % plugin.parameterCount(), static_cast<float>(call % 5) / 4);
            }
        });
    }
    // The host's own callbacks stay as they are, since the audio threads use them.
    std::vector<std::unique_ptr<test::HostWindow>> windows;
    // Declared after the plug-ins, the windows are destroyed before them, which keeps the
    // references in their idle callbacks valid.
    windows.reserve(plugins.size());
    for (const auto& plugin : plugins)
        windows.push_back(std::make_unique<test::HostWindow>(desktop, gui::CSize{1000, 600},
                                                             [&plugin = *plugin] { plugin.send({vst::effEditIdle}); }));
    // The whole set is open before the first window closes, so the libraries' editors exist side
    // by side on one desktop in each round.
    for (int round = 0; round < 10; ++round) {
        for (size_t i = 0; i < plugins.size(); ++i)
            EXPECT_EQ(plugins[i]->send({.opcode = vst::effEditOpen, .data = windows[i]->handle()}), 1);
        for (int idle = 0; idle < 3; ++idle)
            for (const auto& window : windows)
                window->settle();
        for (const auto& plugin : plugins)
            plugin->send({vst::effEditClose});
    }
    running = false;
    for (std::thread& thread : audio)
        thread.join();
}

} // namespace
