// tessaron-host as a user runs it, in an empty folder.
#include "host/audio_file.h"
#include "tests/support/data_folder.h"
#include "tests/support/plugin.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using test::Signal;

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

struct Outcome {
    int status;
    std::string text; ///< both streams

    bool says(const char* words) const { return text.find(words) != std::string::npos; }
};

class Host : public testing::Test {
protected:
    Outcome shell(const std::string& command) const {
        const std::string line =
            "cd '" + folder.path().string() + "' && PATH='" TESSARON_PROGRAM_FOLDER "':$PATH && (" + command + ") 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        std::string text;
        for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
            text += static_cast<char>(character);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), text};
    }

    Outcome run(const std::string& arguments) const { return shell("tessaron-host " + arguments); }

    void write(const char* name, Signal samples, int channels = 1, int rateHz = 16000, int format = kWav16) const {
        host::AudioWriter file(folder.path() / name, {.samplerate = rateHz, .channels = channels, .format = format});
        file.write(samples);
        file.finish();
    }

    Signal read(const char* name) const {
        host::AudioReader file(folder.path() / name);
        Signal samples(file.info().frames * file.info().channels);
        file.read(samples);
        return samples;
    }

    test::DataFolder folder;
};

TEST_F(Host, ListsTheParametersOfAPluginGivenByNameOrPath) {
    const Outcome byName = run("TinelineHeadless Track=1");
    EXPECT_EQ(byName.status, 0);
    EXPECT_TRUE(byName.says("CFreq     0.9842932   59 Hz") && byName.says("Enable")) << byName.text;
    EXPECT_EQ(run("'" + test::libraryPath("TinelineHeadless").string() + "' Track=1").text, byName.text);
}

// At its defaults the gain stage is a delay of 3 ms, which is not part of its reported latency.
TEST_F(Host, TakesOutTheLatencyAndKeepsEverySampleAndChannel) {
    for (const auto& [frames, channels] : {std::pair{0, 1}, {100, 2}, {4096, 1}, {6144, 2}, {20001, 2}}) {
        write("in.wav", test::noise(frames * channels, 1, 0.9), channels);
        const Outcome outcome = run("LevelorHeadless in.wav out.wav");
        EXPECT_EQ(outcome.text, "");
        Signal expected = read("in.wav");
        expected.insert(expected.begin(), 48 * channels, 0);
        expected.resize(frames * channels);
        EXPECT_TRUE(read("out.wav") == expected) << frames;
    }
}

TEST_F(Host, ReplacesItsInputAndFollowsALatencyThatASettingChanged) {
    Signal click(20000);
    click[9000] = 0.9f;
    write("take.wav", click, 1, 48000);
    fs::permissions(folder.path() / "take.wav", fs::perms{0640});
    EXPECT_EQ(run("LevelorHeadless take.wav take.wav Resamp=1").status, 0);
    const Signal output = read("take.wav");
    ASSERT_EQ(output.size(), click.size());
    EXPECT_NEAR(std::ranges::max_element(output) - output.begin(), 9000 + 144, 1);
    EXPECT_EQ(fs::status(folder.path() / "take.wav").permissions(), fs::perms{0640});
}

TEST_F(Host, ClipsAnOvershootWithAWarningUnlessTheFileHoldsFloats) {
    const auto renderAs = [&](int encoding) {
        write("in.wav", test::noise(8000), 1, 16000, SF_FORMAT_WAV | encoding);
        return run("TinelineHeadless in.wav out.wav").says("clipped");
    };
    EXPECT_FALSE(renderAs(SF_FORMAT_FLOAT));
    Signal expected = read("out.wav");
    EXPECT_GT(std::ranges::max(expected), 1.1);
    for (float& sample : expected)
        sample = std::clamp(sample, -1.0f, 1.0f);
    for (const int encoding : {SF_FORMAT_PCM_16, SF_FORMAT_ULAW}) {
        EXPECT_TRUE(renderAs(encoding));
        EXPECT_LT(test::largestDifference(read("out.wav"), expected), 0.1);
    }
    EXPECT_TRUE(run("TinelineHeadless in.wav out.FLAC").says("clipped"));
    EXPECT_EQ(host::AudioReader(folder.path() / "out.FLAC").info().format, SF_FORMAT_FLAC | SF_FORMAT_PCM_24);
}

TEST_F(Host, ShowsProgressOnALongFile) {
    write("long.wav", Signal(61 * 8000), 1, 8000);
    const Outcome outcome = run("LevelorHeadless long.wav out.wav");
    EXPECT_TRUE(outcome.says("50 %") && outcome.says("100 %\n")) << outcome.text;
}

TEST_F(Host, AFailureIsOneLineAndLeavesTheFolderAsItWas) {
    write("in.wav", Signal(30000));
    write("three.wav", Signal(300), 3);
    std::ofstream(folder.path() / "out.wav") << "an earlier result";
    const std::string before = shell("ls; cat out.wav").text;
    const std::pair<const char*, const char*> cases[] = {
        {"tessaron-host Nothing in.wav out.wav", "no plug-in named Nothing"},
        {"tessaron-host ./in.wav in.wav out.wav", "cannot load"},
        {"tessaron-host LevelorHeadless missing.wav out.wav", "cannot read missing.wav"},
        {"tessaron-host LevelorHeadless out.wav new.wav", "cannot read out.wav"},
        {"tessaron-host LevelorHeadless three.wav out.wav", "3 channels"},
        {"tessaron-host LevelorHeadless in.wav out.wav Loud=1", "no parameter named Loud"},
        {"tessaron-host LevelorHeadless in.wav out.wav Gain=1dB", "Gain=1dB"},
        {"tessaron-host LevelorHeadless in.wav out.wav Gain=nan", "Gain=nan"},
        {"tessaron-host LevelorHeadless in.wav nowhere/out.wav", "cannot write"},
        {"tessaron-host LevelorHeadless in.wav .", "not a regular file"},
        {"ulimit -f 20; tessaron-host LevelorHeadless in.wav out.wav", "cannot write out.wav"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = shell(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_TRUE(outcome.says(complaint) && std::ranges::count(outcome.text, '\n') == 1) << outcome.text;
        EXPECT_EQ(shell("ls; cat out.wav").text, before) << command;
    }
    for (const char* arguments : {"", "LevelorHeadless in.wav", "LevelorHeadless in.wav Gain=1"})
        EXPECT_EQ(run(arguments).status, 2) << arguments;
}

TEST_F(Host, TheDemonstrationMeasuresItsHumAndLosesIt) {
    EXPECT_NEAR(std::stod(shell("tessaron-hum make in.wav && tessaron-hum level in.wav").text), test::toDb(0.2), 0.1);
    EXPECT_EQ(run("TinelineHeadless in.wav out.wav CFreq=0.984").status, 0);
    EXPECT_LT(std::stod(shell("tessaron-hum level out.wav").text), test::toDb(0.2) - 60);
}

} // namespace
