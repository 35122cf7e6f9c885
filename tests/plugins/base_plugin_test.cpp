// The framework on its own, under a plug-in that passes its input through.
#include "framework/mailbox.h"
#include "framework/plugin.h"
#include "tests/support/fake_editor.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using namespace tessaron;
using test::Signal;

// Exercises the shared framework: block and rate handling, speaker arrangements, the feed of the
// editor's analyser, parameter storage, locks and the mailbox between threads. Wire adds no
// processing of its own, so a change in the sound beyond the latency comes from the framework's
// resampling. Its parameters have the indices 0 to 2 in the order given here, and tests that
// address them by number rely on it. The tests with a second thread can show a failure as a hang
// instead of a failed check.
constexpr std::array kParameters{resampleSwitch(), channelChoice("chsel"), storedParameter("menu")};

// Wire<1> accepts mono and Wire<2> refuses it; as a template argument the minimum is part of the
// type that entryOf is given.
template <int32_t minChannels = 1>
class Wire final : public TesVSTPlugin {
public:
    explicit Wire(vst::audioMasterCallback host) : TesVSTPlugin(host, {"Wire", "Wire", kParameters, 1, minChannels}) {}
};

TEST(BlockRoad, SnapsToStandardRatesWithin500Hz) {
    const std::pair<float, int32_t> cases[] = {{44100.9f, 44100}, {7499.9f, 0}, {7500, 8000},      {8500.9f, 8000},
                                               {8501, 0},         {192000, 0},  {96500.5f, 96000}, {-44100, 0},
                                               {NAN, 0},          {1e30f, 0}};
    for (const auto& [rateHz, snapped] : cases)
        EXPECT_EQ(snapSampleRate(rateHz), snapped) << rateHz;
    EXPECT_EQ(planRate(44100, true).internalRateHz(), 14700);
    EXPECT_EQ(planRate(44100, false).internalRateHz(), 44100);
    EXPECT_EQ(planRate(192000, true).internalRateHz(), 16000);
}

TEST(BlockRoad, DelaysByTheReportedLatencyAndKeepsTheSpeechBand) {
    for (const float rateHz : {8000, 11025, 16000, 22050, 32000, 44100, 48000, 64000, 88200, 96000, 192000}) {
        for (const bool resample : {false, true}) {
            SCOPED_TRACE(testing::Message() << rateHz << " Hz, resampling " << resample);
            test::Plugin wire(test::entryOf<Wire<>>);
            wire.setSampleRate(rateHz);
            wire.set("Resamp", resample);
            // The 14000 samples outlast the longest latency, 12288 + 256 = 12544, so the peak lies
            // inside the response. Two filters of factor 6 in series ripple by 1.0164 squared,
            // about 0.28 dB, which the limit of 0.3 allows.
            const Signal response = wire.stream(test::impulse(14000));
            const auto peak = std::ranges::max_element(response) - response.begin();
            EXPECT_NEAR(peak, wire.latency(), resample ? 1 : 0);
            // The filters of factor 6 ripple by 1.64 % each.
            for (const double frequencyHz : {100, 1000, 3000})
                EXPECT_NEAR(test::responseDb(response, frequencyHz, rateHz), 0, rateHz > 80000 ? 0.3 : 0.01);
        }
    }
}

TEST(BlockRoad, ResamplingKeepsOutWhatWouldAlias) {
    test::Plugin wire(test::entryOf<Wire<>>);
    wire.setSampleRate(48000);
    wire.set("Resamp", 0.5f);
    // Resampling works at 16000 Hz here, where 9000 Hz would fold down to 7000. Taking the tail
    // leaves out the latency of 6400 samples and the onset of the sine.
    const Signal output = wire.stream(test::sine(30000, 9000, 48000, 1));
    EXPECT_LT(test::toDb(test::rms(test::tail(output, 10000))), -115);
}

TEST(Arrangements, AreAcceptedOnlyWhenBothSidesFit) {
    struct Case {
        host::EntryFunction entry;
        int32_t inputs, outputs;
        bool accepted;
        int32_t channels;
    };
    // After a refusal the channel count follows the input side where it can: 1 in and 2 out leave
    // one channel, 2 in and 1 out leave two.
    for (const Case& c : {Case{test::entryOf<Wire<1>>, 1, 1, true, 1}, Case{test::entryOf<Wire<2>>, 1, 1, false, 2},
                          Case{test::entryOf<Wire<1>>, 2, 1, false, 2}, Case{test::entryOf<Wire<1>>, 1, 2, false, 1},
                          Case{test::entryOf<Wire<1>>, 3, 3, false, 2}}) {
        test::Plugin wire(c.entry);
        auto& plugin = wire.as<TesVSTPlugin>();
        const auto input = vst::allocateArrangement(c.inputs), output = vst::allocateArrangement(c.outputs);
        EXPECT_EQ(plugin.setSpeakerArrangement(&input, &output), c.accepted);
        EXPECT_FALSE(plugin.setSpeakerArrangement(nullptr, &output));

        vst::VstSpeakerArrangement *ownInput = nullptr, *ownOutput = nullptr;
        plugin.getSpeakerArrangement(&ownInput, &ownOutput);
        // The plug-in gets its own two arrangements back, crossed over, so it must cope with
        // arguments that point into its own state. The same pointers show the result below.
        EXPECT_TRUE(plugin.setSpeakerArrangement(ownOutput, ownInput));
        EXPECT_EQ(ownInput->numChannels, c.channels);
        EXPECT_EQ(ownOutput->numChannels, c.channels);
        wire.set("chsel", 2);
        EXPECT_EQ(wire.get("chsel"), c.channels == 1 ? 0 : 2);
    }
}

TEST(Analyzer, HearsTheChosenChannelOrTheMeanOfBoth) {
    test::Plugin wire(test::entryOf<Wire<>>);
    test::FakeEditor& editor = test::FakeEditor::attachTo(wire.as<TesVSTPlugin>());
    wire.stream({Signal(4096), Signal(4096)});
    EXPECT_EQ(editor.blocksFed, 0) << "while the window is closed";
    editor.open(nullptr);
    // Choices are cut to whole numbers and held to the range: -1 and 0.99 hear the left 1, 1.99
    // the right 3, and 2 the mean 2. NAN stands last because it is ignored, so the 2 before it
    // stays in force.
    for (const auto& [choice, heard] : {std::pair{-1.0f, 1.0f}, {0.99f, 1}, {1, 3}, {1.99f, 3}, {2, 2}, {NAN, 2}}) {
        wire.set("chsel", choice);
        wire.stream({Signal(3 * 2048, 1), Signal(3 * 2048, 3)});
        EXPECT_TRUE(std::ranges::all_of(editor.lastInput, [&, heard = heard](float sample) { return sample == heard; }))
            << choice;
        EXPECT_EQ(editor.lastOutput, editor.lastInput);
    }
}

TEST(Parameters, KeepMenuIndicesAndIgnoreWhatIsNoNumber) {
    test::Plugin wire(test::entryOf<Wire<>>);
    wire.set("menu", 5);
    wire.set("menu", NAN);
    wire.as<TesVSTPlugin>().setParameterText(2, "none");
    EXPECT_EQ(wire.as<TesVSTPlugin>().getParameterText(2), "5");
    wire.as<TesVSTPlugin>().setParameterText(2, " 0.1234567 dB");
    EXPECT_EQ(wire.as<TesVSTPlugin>().getParameterText(2), "0.123457");
    EXPECT_EQ(wire.get(3), 0);
}

TEST(Locks, AreFreeWhileTheHostIsBeingTold) {
    test::Plugin wire(test::entryOf<Wire<>>);
    std::vector<int32_t> heard;
    // If the plug-in held a lock while calling the host, the thread started here could not finish
    // and join() would wait for ever.
    wire.onMessage = [&](const host::Message& message) {
        heard.push_back(message.opcode);
        // A host that waits, inside its callback, for another of its threads.
        std::thread([&] {
            wire.stream(Signal(64));
            wire.setChannelCount(2);
        }).join();
        return 0;
    };
    wire.as<TesVSTPlugin>().setParameterAutomated(1, 1);
    wire.setSampleRate(48000);
    EXPECT_EQ(heard, (std::vector<int32_t>{vst::audioMasterAutomate, vst::audioMasterIOChanged}));
}

TEST(Locks, TheBusyLockLetsItsHolderInAgainAndNobodyElse) {
    BusyLock lock;
    int counter = 0;
    const auto count = [&] {
        for (int i = 0; i < 20000; ++i) {
            const std::lock_guard outer(lock);
            // The value is held across the inner lock: if releasing that one also freed the outer,
            // the other thread could count in between and the sum would miss 40000.
            const int before = counter;
            { const std::lock_guard inner(lock); }
            counter = before + 1;
        }
    };
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(counter, 40000);
}

TEST(Mailbox, DeliversWholeValuesInOrderAndAlwaysTheLast) {
    constexpr int kLast = 20000;
    Mailbox<std::array<int, 64>> mailbox;
    EXPECT_EQ(mailbox.collect(), nullptr);
    const auto writer = std::async(std::launch::async, [&] {
        for (int value = 1; value <= kLast; ++value) {
            mailbox.draft().fill(value);
            mailbox.post();
        }
    });
    // Values may be skipped, but each one seen must be newer than the last, and the loop ends only
    // once 20000 has arrived. After a failed ASSERT the future's destructor still waits for the
    // writer, before the mailbox goes.
    for (int seen = 0; seen < kLast;) {
        if (const auto* value = mailbox.collect()) {
            ASSERT_GT(value->front(), seen);
            ASSERT_EQ(value->front(), value->back());
            seen = value->front();
        }
    }
}

} // namespace
