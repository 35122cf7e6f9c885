// A host that does all that a host may do, at the worst moments, to every built library. Seeds are fixed, and a
// watchdog turns a hang into a failure. The address, undefined-behaviour and thread sanitizers judge memory and
// threads.
#include "tests/support/allocations.h"
#include "tests/support/deliverables.h"
#include "tests/support/desktop.h"
#include "tests/support/guarded.h"
#include "tests/support/open_editor.h"
#include "tests/support/thread_io.h"
#include "tests/support/watchdog.h"

#include <atomic>
#include <climits>
#include <fstream>
#include <locale>
#include <malloc.h>
#include <map>
#include <thread>

namespace {

using test::Plugin;
using test::Signal;
using test::Stereo;

namespace fs = std::filesystem;

class HostileHost : public test::DeliverableTest {
protected:
    // The thread sanitizer slows the heaviest of these tests to about two minutes on a busy machine.
    const test::Watchdog watchdog{std::chrono::seconds(400)};
};

constexpr int32_t kBlockFrames[] = {0, 1, 3, 64, 511, 16384, 2, 1024, 4097, 0, 7};

/// Standard, odd, zero, negative, huge and non-finite.
constexpr float kHostRatesHz[] = {8000, 11025,  16000, 22050, 44100, 48000,    96000,     44000, 12345.678f,
                                  0,    -48000, 1e9f,  3e38f, NAN,   INFINITY, -INFINITY, 1e-30f};

/// Values beyond the range, at its ends, non-finite and subnormal; besides these, random ones within it.
constexpr float kHostileValues[] = {-0.0f, 1,      -0.25f, 1.5f,     2,         7,      100,
                                    1e30f, -1e30f, NAN,    INFINITY, -INFINITY, 1e-40f, 3.4e38f};

float hostileValue(std::mt19937& random) {
    if (random() % 2 == 0)
        return kHostileValues[random() % std::size(kHostileValues)];
    return std::uniform_real_distribution<float>(0, 1)(random);
}

constexpr int32_t kFarOutIndices[] = {-1, -2, -1000, INT_MIN, INT_MAX, 1 << 20};
/// Room for the commands that follow the parameters.
constexpr int32_t kCommandIndices = 100;

/// A parameter, a command beyond them, or an index far out on either side.
int32_t hostileIndex(std::mt19937& random, int32_t parameterCount) {
    if (random() % 8 == 0)
        return kFarOutIndices[random() % std::size(kFarOutIndices)];
    return static_cast<int32_t>(random() % (parameterCount + kCommandIndices));
}

struct Setting {
    int32_t index;
    float value;
};

/// Three hostile values at each of those indices, in an order that no host keeps.
std::vector<Setting> hostileSettings(int32_t parameterCount, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<int32_t> indices(std::begin(kFarOutIndices), std::end(kFarOutIndices));
    for (int32_t index = 0; index < parameterCount + kCommandIndices; ++index)
        indices.push_back(index);
    std::vector<Setting> settings;
    for (int round = 0; round < 3; ++round)
        for (const int32_t index : indices)
            settings.push_back({index, hostileValue(random)});
    std::ranges::shuffle(settings, random);
    return settings;
}

bool allFinite(std::span<const float> samples) {
    return std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); });
}

/// One call in place on exactly sized buffers with guards behind them. False if any output is not finite.
bool processInPlace(Plugin& plugin, int32_t frames, uint32_t seed) {
    test::Guarded<float> left(test::noise(frames, seed, 0.3)), right(test::noise(frames, seed + 1, 0.3));
    float* channels[] = {left.data(), right.data()};
    plugin.process(channels, channels, frames);
    return allFinite(left.values()) && allFinite(right.values());
}

/// Asks for every text of a parameter or command into a buffer of the size that the interface allows.
void readTexts(const Plugin& plugin, int32_t index) {
    for (const vst::EffectOpcode opcode : {vst::effGetParamName, vst::effGetParamLabel, vst::effGetParamDisplay}) {
        test::Guarded<char> text(vst::kMaxParameterText + 1);
        plugin.send({.opcode = opcode, .index = index, .data = text.data()});
    }
}

/// What a new instance sounds like once a host has settled: 3 s of noise, the last second finite and audible.
void expectSoundAgain(Plugin& plugin) {
    plugin.setSampleRate(48000);
    plugin.setChannelCount(2);
    const Signal output = plugin.stream(test::noise(3 * 48000, 5, 0.3));
    const auto lastSecond = std::span(output).last(48000);
    EXPECT_TRUE(allFinite(output));
    EXPECT_GT(test::rms(lastSecond), 1e-4);
}

/// Opens, idles, types into and closes the editor until `busy` falls, if the plug-in has one.
void workTheEditor(Plugin& plugin, const std::atomic<bool>& busy) {
    if (!plugin.hasEditor())
        return;
    test::Desktop desktop;
    test::HostWindow window(desktop, {1000, 700}, [] {});
    std::mt19937 random(11);
    const auto command = [&](vst::EffectOpcode opcode) {
        plugin.send({.opcode = opcode,
                     .index = static_cast<int32_t>(random() % 300) - 20,
                     .value = static_cast<intptr_t>(random() % 300) - 20,
                     .option = hostileValue(random)});
    };
    // No parent, and one that does not exist.
    EXPECT_EQ(plugin.send({.opcode = vst::effEditOpen}), 0);
    EXPECT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = reinterpret_cast<void*>(0x7ffffff0)}), 0);
    plugin.send({vst::effEditIdle});
    plugin.send({vst::effEditClose});
    while (busy) {
        command(vst::effEditKeyDown);
        // A second open without a close between them, as some hosts do.
        EXPECT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}), 1);
        EXPECT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}), 1);
        for (int idle = 0; idle < 3; ++idle) {
            command(vst::effEditKeyDown);
            command(vst::effEditKeyUp);
            command(vst::effSetEditKnobMode);
            plugin.send({vst::effEditIdle});
        }
        vst::ERect* rect = nullptr;
        plugin.send({.opcode = vst::effEditGetRect, .data = &rect});
        plugin.send({vst::effEditClose});
        plugin.send({vst::effEditClose});
    }
}

TEST_P(HostileHost, ProcessesWhateverRateArrangementAndBlockTheHostGivesWhileTheEditorComesAndGoes) {
    Plugin plugin(GetParam());
    // Before any rate.
    for (const int32_t frames : kBlockFrames)
        EXPECT_TRUE(processInPlace(plugin, frames, frames));

    std::atomic<bool> hostBusy = true;
    std::thread host([&] {
        std::mt19937 random(7);
        for (int change = 0; change < 60; ++change) {
            vst::VstSpeakerArrangement* own[2] = {};
            constexpr int32_t kChannelCounts[] = {-1, 0, 1, 2, 3, 8, 9, INT_MAX};
            vst::VstSpeakerArrangement speakers{.type = static_cast<int32_t>(random() % 3),
                                                .numChannels = kChannelCounts[random() % std::size(kChannelCounts)]};
            switch (random() % 4) {
            case 0: plugin.setSampleRate(kHostRatesHz[random() % std::size(kHostRatesHz)]); break;
            case 1:
                plugin.send({vst::effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&speakers), &speakers});
                break;
            case 2:
                // Hands the plug-in its own arrangements back.
                if (plugin.send({vst::effGetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&own[0]), &own[1]}) != 0)
                    plugin.send({vst::effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(own[0]), own[1]});
                break;
            default:
                plugin.send({.opcode = vst::effMainsChanged, .value = 0});
                plugin.send({.opcode = vst::effMainsChanged, .value = 1});
            }
            plugin.set("Resamp", static_cast<float>(random() % 2));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        hostBusy = false;
    });
    std::thread audio([&] {
        for (uint32_t call = 0; hostBusy; ++call)
            EXPECT_TRUE(processInPlace(plugin, kBlockFrames[call % std::size(kBlockFrames)], call)) << "call " << call;
    });
    workTheEditor(plugin, hostBusy);
    host.join();
    audio.join();
    expectSoundAgain(plugin);
}

TEST_P(HostileHost, TakesAnyValueAtAnyIndexFromEveryThreadWhileTheEditorComesAndGoes) {
    Plugin plugin(GetParam());
    plugin.echoAutomation();
    plugin.setSampleRate(44100);
    const int32_t count = plugin.parameterCount();
    std::atomic<bool> busy = true;
    std::atomic<int> audioCalls = 0;
    std::thread controller([&] {
        // Over again until processing has met enough of it.
        constexpr int kAudioCallsMet = 300;
        uint32_t pass = 0;
        do {
            for (const auto [index, value] : hostileSettings(count, ++pass)) {
                plugin.set(index, value);
                EXPECT_FALSE(std::isnan(plugin.get(index))) << "parameter " << index;
                readTexts(plugin, index);
            }
        } while (audioCalls < kAudioCallsMet);
        busy = false;
    });
    std::thread audio([&] {
        std::mt19937 random(5);
        for (uint32_t call = 0; busy; ++call, ++audioCalls) {
            EXPECT_TRUE(processInPlace(plugin, 512, call));
            plugin.set(hostileIndex(random, count), hostileValue(random));
        }
    });
    workTheEditor(plugin, busy);
    controller.join();
    audio.join();

    const Plugin fresh(GetParam());
    plugin.replay(fresh.values());
    expectSoundAgain(plugin);
}

TEST_P(HostileHost, SoundsAgainWithinThreeSecondsOfNonFiniteAndSubnormalSamples) {
    constexpr int32_t kRateHz = 48000;
    constexpr float kPoison[] = {NAN, INFINITY, -INFINITY, 1e-40f, -1e-42f, -NAN};
    for (const bool resample : {false, true}) {
        SCOPED_TRACE(testing::Message() << "resampling " << resample);
        Plugin poisoned(GetParam()), reference(GetParam());
        for (Plugin* plugin : {&poisoned, &reference}) {
            plugin->setSampleRate(kRateHz);
            plugin->set("Resamp", resample);
            plugin->stream(test::noise(kRateHz / 2, 1, 0.3));
        }
        Signal poison(kRateHz);
        for (size_t i = 0; i < poison.size(); ++i)
            poison[i] = kPoison[i % std::size(kPoison)];
        poisoned.stream(poison);
        reference.stream(Signal(kRateHz));

        const Signal after = test::noise(3 * kRateHz, 2, 0.3);
        const Signal heard = poisoned.stream(after), expected = reference.stream(after);
        EXPECT_TRUE(allFinite(heard));
        const double expectedRms = test::rms(std::span(expected).last(kRateHz / 2));
        EXPECT_GT(expectedRms, 1e-4);
        EXPECT_NEAR(test::rms(std::span(heard).last(kRateHz / 2)), expectedRms, expectedRms / 100);
    }
}

// Subnormal numbers cost some processors a hundred times the time of others. Processing flushes them, so no output
// sample of a long decay into silence is one, although this host leaves the processor's mode as it comes.
TEST_P(HostileHost, DecaysIntoSilenceWithoutSubnormalNumbers) {
    Plugin plugin(GetParam());
    plugin.setSampleRate(44100);
    plugin.stream(test::noise(44100, 3, 0.5));
    const Signal decay = plugin.stream(Signal(20 * 44100));
    const auto subnormal =
        std::ranges::count_if(decay, [](float sample) { return std::fpclassify(sample) == FP_SUBNORMAL; });
    EXPECT_EQ(subnormal, 0);
    EXPECT_TRUE(allFinite(decay));
}

/// Runs an instance through what makes it read and write its files: rates, switches and a freeze after adapting.
/// The two channels' outputs, one after the other.
Signal exercise(const std::string& deliverable) {
    Plugin plugin(deliverable);
    plugin.setSampleRate(48000);
    if (const auto mode = plugin.findParameter("FiltMde"))
        plugin.set(*mode, 1);
    if (const auto adapt = plugin.findParameter("Adapt")) {
        plugin.set(*adapt, 1);
        plugin.stream(test::noise(16000, 4, 0.3));
        plugin.set(*adapt, 0);
    }
    plugin.setSampleRate(16000);
    Stereo output = plugin.stream({test::noise(8192, 6, 0.3), test::noise(8192, 7, 0.3)});
    output[0].insert(output[0].end(), output[1].begin(), output[1].end());
    return output[0];
}

using Files = std::map<std::string, std::string>;

Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream stream(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(stream), {}};
        }
    }
    return files;
}

struct Appearance {
    std::vector<std::string> texts;
    Files files;
    std::vector<gui::CColor> window;
};

/// Every parameter's texts at a few values, the files that the plug-in leaves and what its window shows.
Appearance appearance(const std::string& deliverable) {
    const test::DataFolder folder;
    Appearance seen;
    {
        Plugin plugin(deliverable);
        plugin.setSampleRate(44100);
        for (const float position : {0.0f, 0.123456f, 0.5f, 0.87654f, 1.0f}) {
            for (int32_t index = 0; index < plugin.parameterCount(); ++index) {
                plugin.set(index, position);
                for (const auto opcode : {vst::effGetParamName, vst::effGetParamLabel, vst::effGetParamDisplay})
                    seen.texts.push_back(plugin.text(opcode, index));
            }
        }
        if (plugin.hasEditor()) {
            test::Desktop desktop;
            test::OpenEditor window(desktop, plugin);
            vst::ERect* rect = nullptr;
            plugin.send({.opcode = vst::effEditGetRect, .data = &rect});
            seen.window = window.pixels({0, 0, rect->right, rect->bottom});
            EXPECT_NE(std::ranges::count(seen.window, seen.window.front()), std::ssize(seen.window))
                << "a blank window";
        }
    }
    exercise(deliverable);
    seen.files = filesIn(folder.path());
    return seen;
}

TEST_P(HostileHost, ShowsAndWritesTheSameUnderADecimalCommaLocale) {
    const Appearance inC = appearance(GetParam());
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        FAIL() << "the locale de_DE.UTF-8 is missing: install the package locales-all";
    }
    const std::locale previous = std::locale::global(german);
    const Appearance inGerman = appearance(GetParam());
    std::locale::global(previous);
    EXPECT_EQ(inC.texts, inGerman.texts);
    EXPECT_EQ(inC.files, inGerman.files);
    EXPECT_TRUE(inC.window == inGerman.window) << "the window looks different";
}

// ---------------------------------------------------------------------------------------------------------------
// Settings files

/// A file that some plug-in reads by itself, with a good content that changes what it does. Coefficient files hold
/// a little more than the 1024 taps that the filters start with.
struct FileKind {
    const char* path; ///< below the common application-data folder
    const char* reader;
    std::string good;
    bool truncationShows = true; ///< false where any leading part is a file of its own
};

std::string repeated(std::string_view line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

/// One notch at 1000 Hz, 40 dB deep, and one slot at 2000 Hz.
std::string goodBandSet() {
    std::string text;
    for (const char* first : {",1000,60,40\n", ",2000,60,0\n"}) {
        for (int band = 0; band < 32; ++band)
            text += std::to_string(band) + (band == 0 ? first : ",-1,0,0\n");
        for (int series = 0; series < 3; ++series)
            text += std::to_string(series) + ",-1,0,0,0,0,0,0\n";
    }
    return text;
}

const FileKind kFileKinds[] = {
    {"duonull_coeffs1.txt", "Duonull", repeated("0.01\n", 1100)},
    {"tarquel_coeffs1.txt", "Solvaro", repeated("-0.02\n", 1100)},
    {"tarquel_coeffs2.txt", "Solvaro", repeated("0.03\n", 1100)},
    {"Tessaron/latest.sdv", "Slidra", "0 0\n500 -30\n3000 -30\n4000 0\n", false},
    {"Tessaron/latest.pvs", "Pentavo", goodBandSet()},
};

enum class Damage { garbage, truncated, nonFinite, huge, folderInItsPlace, unwritableFolder };

std::string garbage(uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(3000, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() % 4 == 0 ? '0' + random() % 10 : random());
    return bytes;
}

std::string nonFinite(std::string text) {
    for (size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string::npos;) {
        const size_t end = text.find_first_not_of("0123456789.-", at);
        const std::string replacement = at % 3 == 0 ? "nan" : at % 3 == 1 ? "1e39" : "-inf";
        text.replace(at, end - at, replacement);
        at += replacement.size();
    }
    return text;
}

/// Leaves the file damaged as said, or the way to it blocked.
void damage(const fs::path& folder, const FileKind& kind, Damage how) {
    const fs::path file = folder / kind.path;
    fs::create_directories(file.parent_path());
    const auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    switch (how) {
    case Damage::garbage: write(garbage(static_cast<uint32_t>(kind.good.size()))); break;
    case Damage::truncated: write(kind.good.substr(0, kind.good.size() / 2 + 1)); break;
    case Damage::nonFinite: write(nonFinite(kind.good)); break;
    case Damage::huge:
        write(kind.good);
        fs::resize_file(file, 64 << 20); // sparse: the disk holds only the good part
        break;
    case Damage::folderInItsPlace: fs::create_directories(file / "inside"); break;
    case Damage::unwritableFolder:
        // Nothing can be read or written below a folder that is a file.
        fs::remove_all(folder / "Tessaron");
        std::ofstream(folder / "Tessaron") << "not a folder";
        if (file.parent_path() == folder)
            fs::create_directory(file);
        break;
    }
}

TEST_P(HostileHost, ReadsNoDamagedSettingsFileAndLosesNoGoodOne) {
    Signal untouched;
    {
        const test::DataFolder empty;
        untouched = exercise(GetParam());
    }
    for (const FileKind& kind : kFileKinds) {
        const bool reads = GetParam().starts_with(kind.reader);
        for (const Damage how : {Damage::garbage, Damage::truncated, Damage::nonFinite, Damage::huge,
                                 Damage::folderInItsPlace, Damage::unwritableFolder}) {
            SCOPED_TRACE(testing::Message() << kind.path << ", damage " << static_cast<int>(how));
            const test::DataFolder folder;
            damage(folder.path(), kind, how);
            const Signal output = exercise(GetParam());
            EXPECT_TRUE(allFinite(output));
            if (how != Damage::truncated || kind.truncationShows) {
                EXPECT_TRUE(output == untouched) << "the damaged file was applied";
            }
        }
        SCOPED_TRACE(testing::Message() << kind.path << ", good");
        const test::DataFolder folder;
        const fs::path file = folder.path() / kind.path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << kind.good;
        const Signal first = exercise(GetParam());
        EXPECT_EQ(first != untouched, reads) << "the good file was not heard";
        EXPECT_TRUE(exercise(GetParam()) == first) << "the good file was lost or changed";
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Resources

int openHandles() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

bool isMapped(const std::string& deliverable) {
    std::ifstream maps("/proc/self/maps");
    const std::string name = "/" + deliverable + ".so";
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with(name))
            return true;
    return false;
}

/// The bytes that the program holds from the heap, in all arenas. The sanitizers answer 0: their leak checker judges.
size_t heapInUse() { return mallinfo2().uordblks; }

TEST_P(HostileHost, ManyInstancesOnSeveralThreadsLoadAndUnloadWithoutLeaks) {
    // What the first round leaves, the C library's and the font caches, is kept for good.
    constexpr size_t kHeapSlackBytes = 64 << 10;
    std::optional<test::Desktop> desktop;
    std::optional<test::HostWindow> window;
    if (Plugin(GetParam()).hasEditor()) {
        desktop.emplace();
        window.emplace(*desktop, gui::CSize{1000, 700}, [] {});
    }
    const int handles = openHandles();
    size_t heapAfterFirstRound = 0;
    for (int round = 0; round < 4; ++round) {
        std::vector<std::thread> threads;
        for (uint32_t thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&, thread] {
                for (int instance = 0; instance < 2; ++instance) {
                    Plugin plugin(GetParam());
                    plugin.setSampleRate(kHostRatesHz[(thread + instance) % 7]);
                    plugin.set("Resamp", static_cast<float>(instance));
                    EXPECT_TRUE(allFinite(plugin.stream(test::noise(4096, thread))));
                }
            });
        }
        if (window) {
            Plugin plugin(GetParam());
            EXPECT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window->handle()}), 1);
            plugin.send({vst::effEditIdle});
            plugin.send({vst::effEditClose});
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_FALSE(isMapped(GetParam())) << "the library stays loaded after its last instance";
        EXPECT_EQ(openHandles(), handles);
        if (round == 0)
            heapAfterFirstRound = heapInUse();
        EXPECT_LE(heapInUse(), heapAfterFirstRound + kHeapSlackBytes) << "round " << round;
    }
}

TEST_P(HostileHost, SteadyProcessingAllocatesNothingAndCallsNoSystemWithTheWindowOpenOrClosed) {
    Plugin plugin(GetParam());
    plugin.setSampleRate(48000);
    plugin.stream(test::noise(48000));
    const auto expectSteady = [&](const char* window) {
        Stereo signal{test::noise(96000, 1, 0.3), test::noise(96000, 2, 0.3)};
        int allocations = -1;
        long long calls = -1;
        std::thread audio([&] {
            calls = test::inputOutputCallsDuring(
                [&] { allocations = test::allocationsDuring([&] { signal = plugin.stream(std::move(signal)); }); });
        });
        audio.join();
        if (test::kCanCountAllocations) {
            EXPECT_EQ(allocations, 0) << "window " << window;
        }
        EXPECT_EQ(calls, 0) << "window " << window;
    };
    expectSteady("closed");
    if (plugin.hasEditor()) {
        test::Desktop desktop;
        test::OpenEditor window(desktop, plugin);
        expectSteady("open");
        window.settle();
    }
}

FOR_EVERY_DELIVERABLE(HostileHost);

} // namespace
