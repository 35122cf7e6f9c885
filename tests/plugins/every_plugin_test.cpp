// What must hold for every built library, whatever it does to the sound.
#include "tests/support/allocations.h"
#include "tests/support/deliverables.h"
#include "tests/support/guarded.h"

#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include <xmmintrin.h>

namespace {

using test::Plugin;
using test::Signal;
using test::Stereo;

// Runs the built libraries through what a host relies on: sound that does not depend on call
// sizes, complete descriptors and texts, tolerance of bad samples, values and rates, and
// processing without allocations. Many tests feed two or more instances of one library the same
// signal and require identical samples, so the processing has to be deterministic. Helpers supply
// noise fixed by its seed, calls of ragged length and settings in an unusual order. On Linux the
// libraries with a window are also compared with their headless twins.
class EveryPlugin : public test::DeliverableTest {};

// What a host rate leads to with resampling on, both counts in samples at that rate. Without
// resampling the block is 2048 and there is no resampler delay.
struct RateRow {
    float rateHz;
    int32_t resampledBlock;
    int32_t resamplerDelay;
};

// A block holds 2048 samples at the internal rate: 44100 Hz goes down by 3 to 14700, so it takes 3
// * 2048 = 6144, while 8000 Hz is doubled to 16000 and takes 1024. At 16000 Hz nothing is
// converted, hence the delay of 0.
constexpr RateRow kRates[] = {{8000, 1024, 128},   {11025, 1536, 128}, {16000, 2048, 0},   {22050, 3072, 256},
                              {32000, 4096, 256},  {44100, 6144, 256}, {48000, 6144, 256}, {64000, 8192, 256},
                              {88200, 12288, 256}, {96000, 12288, 256}};

Stereo stereoNoise(size_t length) { return {test::noise(length, 1, 0.2), test::noise(length, 2, 0.2)}; }

/// Streams between separate buffers in calls of very different lengths. In mono the right pointers are null.
Stereo streamRagged(Plugin& plugin, Stereo input, bool mono) {
    // Calls of 0 frames must change nothing, and the positive entries between them make sure that
    // the loop ends. The first four calls add up to 2111 frames, so the fourth crosses a block
    // border at 2048.
    constexpr int32_t kCallFrames[] = {1, 0, 63, 2047, 1, 1, 5000, 16384, 0, 777};
    const auto length = static_cast<int32_t>(input[0].size());
    Stereo output{Signal(length), Signal(length)};
    for (int32_t done = 0, call = 0; done < length; ++call) {
        const int32_t frames = std::min(kCallFrames[call % std::size(kCallFrames)], length - done);
        float* inputs[] = {&input[0][done], mono ? nullptr : &input[1][done]};
        float* outputs[] = {&output[0][done], mono ? nullptr : &output[1][done]};
        plugin.process(inputs, outputs, frames);
        done += frames;
    }
    return output;
}

void expectSameSoundHoweverCut(const std::string& deliverable, const RateRow& row, bool resample) {
    SCOPED_TRACE(testing::Message() << row.rateHz << " Hz, resampling " << resample);
    Plugin whole(deliverable), ragged(deliverable), mono(deliverable);
    for (Plugin* plugin : {&whole, &ragged, &mono}) {
        plugin->setSampleRate(row.rateHz);
        plugin->set("Resamp", resample);
    }
    const int32_t block = resample ? row.resampledBlock : 2048;
    // The canceller alone adds a delay of its own to the latency: 100 samples at the internal rate.
    const int32_t ownDelay = deliverable.starts_with("Duonull") ? 100 * block / 2048 : 0;
    // At 44100 Hz with resampling this is 6144 + 256 = 6400, and 300 more for the canceller.
    EXPECT_EQ(whole.latency(), block + (resample ? row.resamplerDelay : 0) + ownDelay);

    const Stereo input = stereoNoise(3 * block + 500);
    // The limit of 1 << 20 frames exceeds the longest input, 3 * 12288 + 500 = 37364, so this
    // instance gets its signal in a single call.
    const Stereo expected = whole.stream(input, 1 << 20);
    EXPECT_EQ(test::rms(std::span(expected[0]).first(block)), 0);
    // Silent outputs would also be equal to one another, so the expected signal has to contain
    // sound.
    EXPECT_GT(test::rms(expected[0]), 1e-4);
    EXPECT_TRUE(streamRagged(ragged, input, false) == expected);
    // A plug-in that refuses mono, as the canceller does, skips this part. The others must give
    // the left channel the same samples whether or not there is a right one.
    if (mono.setChannelCount(1)) {
        EXPECT_TRUE(streamRagged(mono, input, true)[0] == expected[0]);
    }
}

TEST_P(EveryPlugin, SoundsTheSameHoweverTheHostCutsItsBlocks) {
    for (const RateRow& row : kRates)
        for (const bool resample : {false, true})
            expectSameSoundHoweverCut(GetParam(), row, resample);
}

// A host may process before it sets a rate.
TEST_P(EveryPlugin, BeforeAnyRateItRunsAsAt16000Hz) {
    Plugin fresh(GetParam()), configured(GetParam());
    configured.setSampleRate(16000);
    EXPECT_EQ(fresh.latency(), configured.latency());
    const Stereo input = stereoNoise(3 * 2048);
    EXPECT_TRUE(fresh.stream(input, 100) == configured.stream(input, 100));
}

TEST_P(EveryPlugin, IsFoundUnderBothNamesAndRefusesAHostWithoutAVersion) {
    const host::SharedLibrary library(test::libraryPath(GetParam()));
    const auto entry = reinterpret_cast<host::EntryFunction>(library.find("VSTPluginMain"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(library.find("main"), library.find("VSTPluginMain"));
    // This host answers 0 to the version request as to any other, and the entry must then return
    // null instead of a descriptor.
    EXPECT_EQ(entry([](vst::AEffect*, int32_t, int32_t, intptr_t, void*, float) -> intptr_t { return 0; }), nullptr);
}

TEST_P(EveryPlugin, HasTheDescriptorThatHostsExpect) {
    const host::SharedLibrary library(test::libraryPath(GetParam()));
    const auto entry = reinterpret_cast<host::EntryFunction>(library.find("VSTPluginMain"));
    vst::AEffect* descriptor = entry([](vst::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) -> intptr_t {
        return opcode == vst::audioMasterVersion ? vst::kInterfaceVersion : 0;
    });
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->magic, vst::kEffectMagic);
    EXPECT_EQ(descriptor->numPrograms, 1);
    EXPECT_EQ(descriptor->numInputs, 2);
    EXPECT_EQ(descriptor->numOutputs, 2);
    EXPECT_EQ(descriptor->flags & ~vst::effFlagsHasEditor, vst::effFlagsCanReplacing);
    EXPECT_TRUE(descriptor->reservedForHost[0] == 0 && descriptor->reservedForHost[1] == 0);
    EXPECT_EQ(descriptor->user, nullptr);
    EXPECT_TRUE(descriptor->unusedQualities[0] == 0 && descriptor->unusedQualities[1] == 0);
    EXPECT_TRUE(std::ranges::all_of(descriptor->spare, [](char byte) { return byte == 0; }));
    EXPECT_EQ(descriptor->dispatcher(descriptor, vst::effGetPlugCategory, 0, 0, nullptr, 0), vst::kCategoryEffect);
    // effClose ends the instance, so it comes last, and the library is still loaded because
    // `library` lives to the end of the test.
    descriptor->dispatcher(descriptor, vst::effClose, 0, 0, nullptr, 0);
}

// Hosts on Linux list one plug-in per identifier, so the customary one that Windows keeps would hide all but one.
// The predictor names itself, so that its two builds stand for one plug-in; on Linux every other library has its own,
// and on Windows every other keeps the customary one, on which stored projects may rely.
TEST(Deliverables, EachHasTheIdentifierThatItsSystemsHostsExpectAndKeepsIt) {
    const auto family = [](const std::string& name) {
        if (name.starts_with("Solvaro"))
            return std::string("Solvaro");
#ifdef _WIN32
        return std::string("customary");
#else
        return name;
#endif
    };
    std::map<int32_t, std::string> owners;
    for (const std::string& deliverable : test::deliverableNames()) {
        const int32_t identifier = Plugin(deliverable).descriptor().uniqueID;
        EXPECT_EQ(Plugin(deliverable).descriptor().uniqueID, identifier) << deliverable;
        // emplace keeps the first owner, and later libraries are compared with that one. Solvaro
        // and SolvaroHeadless may share an identifier; on Linux a match between two other names
        // fails, since each name is its own family.
        const auto [owner, isNew] = owners.emplace(identifier, deliverable);
        EXPECT_TRUE(isNew || family(owner->second) == family(deliverable))
            << deliverable << " has the identifier of " << owner->second;
    }
}

TEST_P(EveryPlugin, DescribesItselfWithinTheHostsBuffers) {
    const Plugin plugin(GetParam());
    // `limit` leaves out the terminating null, hence the extra byte. A request that writes nothing
    // yields an empty string, which is what the loop below expects for names just outside the
    // parameters.
    const auto ask = [&](vst::EffectOpcode opcode, size_t limit, int32_t index = 0) {
        test::Guarded<char> buffer(limit + 1);
        plugin.send({.opcode = opcode, .index = index, .data = buffer.data()});
        return buffer.untouched() ? std::string() : std::string(buffer.data());
    };
    EXPECT_EQ(plugin.send({vst::effGetVstVersion}), 2400);
    EXPECT_EQ(ask(vst::effGetVendorString, 64), "Tessaron");
    EXPECT_EQ(ask(vst::effGetEffectName, 32), ask(vst::effGetProductString, 64));
    EXPECT_EQ(plugin.hasEditor(), !GetParam().ends_with("Headless"));
    EXPECT_NE(plugin.hasEditor(), ask(vst::effGetEffectName, 32).ends_with("(no editor)"));

    for (int32_t index = -1; index <= plugin.parameterCount(); ++index) {
        EXPECT_EQ(ask(vst::effGetParamName, 8, index).empty(), index < 0 || index == plugin.parameterCount());
        ask(vst::effGetParamLabel, 8, index);
        ask(vst::effGetParamDisplay, 8, index);
        // A record that is filled whole comes out the same whatever it held before.
        test::Guarded<uint8_t> record(sizeof(vst::VstParameterProperties));
        // An answered request is compared byte by byte with a record that began as zeros, and an
        // unanswered one has to leave the record as it was.
        vst::VstParameterProperties zeroed{};
        const auto answered = plugin.send({.opcode = vst::effGetParameterProperties, .index = index, .data = &zeroed});
        if (plugin.send({.opcode = vst::effGetParameterProperties, .index = index, .data = record.data()}) != 0)
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are the point, padding included.
            EXPECT_TRUE(answered != 0 && std::memcmp(record.values().data(), &zeroed, sizeof zeroed) == 0)
                << "the record of parameter " << index << " is not filled";
        else
            EXPECT_TRUE(answered == 0 && record.untouched());
    }
}

// A host draws a switch as a toggle, so a parameter of three or more settings that called itself one would keep the
// others out of reach of every generic window (the inverse filter's output shape did).
TEST_P(EveryPlugin, CallsOnlyTwoWayParametersSwitches) {
    Plugin plugin(GetParam());
    for (int32_t index = 0; index < plugin.parameterCount(); ++index) {
        vst::VstParameterProperties record{};
        if (plugin.send({.opcode = vst::effGetParameterProperties, .index = index, .data = &record}) == 0 ||
            (record.flags & vst::kVstParameterIsSwitch) == 0)
            continue;
        // Five positions spread over the range bring out a third text if the parameter has three
        // evenly spaced settings, while a real switch shows two at most.
        std::set<std::string> shown;
        for (const float value : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            plugin.set(index, value);
            shown.insert(plugin.text(vst::effGetParamDisplay, index));
        }
        EXPECT_LE(shown.size(), 2u) << "parameter " << index;
    }
}

#ifndef _WIN32
// Ardour takes integer bounds for the range of the values that it sets, and then sets 45 where 0.94 was meant.
TEST_P(EveryPlugin, ToldLinuxHostsNoIntegerBounds) {
    Plugin plugin(GetParam());
    for (int32_t index = 0; index < plugin.parameterCount(); ++index) {
        vst::VstParameterProperties record{};
        if (plugin.send({.opcode = vst::effGetParameterProperties, .index = index, .data = &record}) != 0) {
            EXPECT_EQ(record.flags & vst::kVstParameterUsesIntegerMinMax, 0) << "parameter " << index;
        }
    }
}
#endif

TEST_P(EveryPlugin, TakesNonFiniteSamplesForSilenceAndLeavesTheFloatingPointModeAlone) {
    Plugin clean(GetParam()), poisoned(GetParam());
    Stereo input = stereoNoise(8192);
    // The clean run has zeros at the three places that the other run poisons. Equality then means
    // that a bad sample counts as silence and disturbs nothing after it.
    input[0][100] = input[1][2500] = input[0][3000] = 0;
    const Stereo expected = clean.stream(input);

    input[0][100] = NAN;
    input[1][2500] = INFINITY;
    input[0][3000] = -INFINITY;
    const unsigned mode = _mm_getcsr();
    const Stereo output = poisoned.stream(input);
    // The register holds sticky exception flags besides the rounding and flushing modes, so
    // processing has to put back the whole value that it found.
    EXPECT_EQ(_mm_getcsr(), mode);
    EXPECT_TRUE(output == expected);
}

// The undefined-behaviour sanitizer watches every conversion to an integer on the way.
TEST_P(EveryPlugin, NoValueOrIndexReachesOutsideATableOrOverflows) {
    constexpr float kValues[] = {NAN, -INFINITY, INFINITY, -1e30f, 1e30f, -1, 2, 255.9f, 0.5f};
    Plugin plugin(GetParam());
    plugin.setSampleRate(44100);
    // Indices run well past the last parameter, while INT32_MIN and INT32_MAX above all catch
    // arithmetic done on an index before its range is checked.
    const int32_t last = plugin.parameterCount() + 100;
    for (const float value : kValues) {
        for (const int32_t index : {INT32_MIN, -1, INT32_MAX})
            plugin.set(index, value);
        for (int32_t index = 0; index <= last; ++index) {
            plugin.set(index, value);
            plugin.text(vst::effGetParamDisplay, index);
            vst::VstParameterProperties record{};
            plugin.send({.opcode = vst::effGetParameterProperties, .index = index, .data = &record});
        }
        // The settings just made stay in force for this run, so the extreme values reach the
        // processing as well as the parameter code.
        const Stereo output = plugin.stream(stereoNoise(2 * 6144));
        EXPECT_TRUE(std::ranges::all_of(output[0], [](float sample) { return std::isfinite(sample); })) << value;
    }
    plugin.setSampleRate(16000);
    const int32_t latency = plugin.latency();
    for (const float rateHz : {NAN, -INFINITY, -48000.0f, 0.0f, 1e30f}) {
        plugin.setSampleRate(rateHz);
        EXPECT_EQ(plugin.latency(), latency) << "as at 16000 Hz: " << rateHz;
    }
}

TEST_P(EveryPlugin, AllocatesNothingWhileProcessing) {
    if (!test::kCanCountAllocations)
        GTEST_SKIP() << "allocations cannot be counted on this system";
    std::optional<Plugin> plugin;
    // Construction has to show up in the count. That proves that the counter sees allocations made
    // inside the library, without which the zero below would mean nothing.
    ASSERT_GT(test::allocationsDuring([&] { plugin.emplace(GetParam()); }), 0);
    for (const float rateHz : {22050.0f, 96000.0f}) {
        plugin->setSampleRate(rateHz);
        for (const float everySwitch : {1.0f, 0.0f}) {
            plugin->replay(Signal(plugin->parameterCount(), everySwitch));
            // At 96000 Hz with resampling this is two blocks of 12288 and one sample more, so full
            // blocks are worked through inside the measured call.
            Stereo signal = stereoNoise(2 * 12288 + 1);
            EXPECT_EQ(test::allocationsDuring([&] { plugin->stream(std::move(signal)); }), 0);
        }
    }
}

/// Settings as a user leaves them: the resample switch first, the others in an order that no replay has.
void editAtRandom(Plugin& plugin, uint32_t seed) {
    const Signal positions = test::noise(plugin.parameterCount(), seed);
    plugin.set("Resamp", seed % 4 != 0);
    // The second round sets the same positions again once the other parameters have theirs, so
    // that a value which another parameter disturbed is put back.
    for (int round = 0; round < 2; ++round) {
        for (int32_t index = plugin.parameterCount() - 1; index >= 0; --index)
            if (index != plugin.indexOf("Resamp"))
                plugin.set(index, std::abs(positions[index]));
    }
}

TEST_P(EveryPlugin, AReopenedProjectHasEverySavedValueInForce) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Plugin saved(GetParam()), reopened(GetParam());
        saved.setSampleRate(48000);
        reopened.setSampleRate(48000);
        editAtRandom(saved, seed);
        // Even seeds load the project into an instance that already holds other settings. For
        // seeds 4 and 8 the saved Resamp is off, while seeds 105 and 109 have turned it on in the
        // reopened instance, so the replay must switch it back as well.
        if (seed % 2 == 0) {
            reopened.echoAutomation();
            editAtRandom(reopened, seed + 101);
        }
        reopened.replay(saved.values());
        EXPECT_EQ(reopened.values(), saved.values()) << "seed " << seed;
    }
}

FOR_EVERY_DELIVERABLE(EveryPlugin);

// Only Linux has libraries with windows so far.
#ifdef __linux__
/// Each library with a window beside the headless one of the same plug-in.
std::vector<std::pair<std::string, std::string>> twins() {
    const std::vector<std::string> names = test::deliverableNames();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& name : names)
        if (std::ranges::find(names, name + "Headless") != names.end())
            pairs.emplace_back(name, name + "Headless");
    return pairs;
}

// A Linux binary lists the shared libraries that it needs as plain text, so a search through its
// raw bytes finds their names.
bool mentions(const std::filesystem::path& library, std::string_view text) {
    std::ifstream file(library, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(file), {}};
    return contents.find(text) != std::string::npos;
}

TEST(EditorBuilds, SoundAsTheirHeadlessTwins) {
    // With no pairs the loop would pass without comparing anything.
    ASSERT_FALSE(twins().empty());
    for (const auto& [withEditor, headless] : twins()) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            Plugin a(withEditor), b(headless);
            // The same rate and seed give both builds the same settings in the same order, which
            // leaves the build itself as the difference under test.
            for (Plugin* plugin : {&a, &b}) {
                plugin->setSampleRate(48000);
                editAtRandom(*plugin, seed);
            }
            const Stereo input = stereoNoise(4 * 48000);
            EXPECT_TRUE(a.stream(input) == b.stream(input)) << withEditor << ", seed " << seed;
        }
    }
}

TEST(EditorBuilds, HaveHeadlessTwinsThatNeedNoWindowSystem) {
    for (const auto& [withEditor, headless] : twins()) {
        for (const char* system : {"libxcb", "libX11", "libcairo"})
            EXPECT_FALSE(mentions(test::libraryPath(headless), system)) << headless << " " << system;
        // The build with a window must mention libcairo, which also shows that the search can find
        // such a name where it is present.
        EXPECT_TRUE(mentions(test::libraryPath(withEditor), "libcairo")) << withEditor;
    }
}
#endif

} // namespace
