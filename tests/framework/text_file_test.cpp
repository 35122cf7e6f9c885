#include "framework/text_file.h"

#include "platform/system.h"
#include "tests/support/data_folder.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

namespace tessaron {
namespace {

namespace fs = std::filesystem;

class TextFile : public testing::Test {
protected:
    static auto entriesOf(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

    test::DataFolder data;
    fs::path file = settingsFolder() / "latest.txt";
};

TEST_F(TextFile, CreatesFoldersOfAnyNameAndReplacesTheFileWhole) {
    EXPECT_EQ(settingsFolder(), data.path() / "Tessaron");
    const fs::path deep = settingsFolder() / u8"Gr\u00fc\u00dfe" / u8"\u97f3\u58f0" / u8"\u0416.txt";
    for (const char* text : {"a long first text\r\n", "short\n", ""}) {
        ASSERT_TRUE(writeTextFile(deep, text));
        EXPECT_EQ(readTextFile(deep), text);
    }
    EXPECT_EQ(entriesOf(deep.parent_path()), 1);
}

TEST_F(TextFile, ReadsOnlyRegularFilesOfASaneSize) {
    EXPECT_FALSE(readTextFile(file));
    ASSERT_TRUE(writeTextFile(file, "1\n"));
    EXPECT_FALSE(readTextFile(settingsFolder()));
    fs::resize_file(file, 20 << 20);
    EXPECT_FALSE(readTextFile(file));
#ifndef _WIN32
    const fs::path pipe = data.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(readTextFile(pipe));
#endif
}

TEST_F(TextFile, AFailedWriteLeavesEverythingAsItWas) {
    ASSERT_TRUE(writeTextFile(file, "kept"));
    fs::create_directory(settingsFolder() / "folder");
    EXPECT_FALSE(writeTextFile(settingsFolder() / "folder", "lost"));
    EXPECT_FALSE(writeTextFile(file / "below a file", "lost"));
#ifndef _WIN32
    // A disk that fills up after two bytes.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit twoBytes{2, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &twoBytes);
    const bool written = writeTextFile(file, "lost");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
#endif
    EXPECT_EQ(readTextFile(file), "kept");
    EXPECT_EQ(entriesOf(settingsFolder()), 2);
}

TEST_F(TextFile, RivalWritersNeverShowAReaderAMixture) {
    const auto textOf = [](char letter) { return std::string(100 * letter, letter); };
    const auto writeAndRead = [&](char letter) {
        for (int round = 0; round < 25; ++round) {
            EXPECT_TRUE(writeTextFile(file, textOf(letter)));
            const std::string text = readTextFile(file).value_or("?");
            EXPECT_TRUE(text == textOf(text[0])) << "read " << text.size() << " bytes";
        }
    };
    std::vector<std::future<void>> writers;
    for (const char letter : {'a', 'b', 'c'})
        writers.push_back(std::async(std::launch::async, writeAndRead, letter));
    writers.clear();
    EXPECT_EQ(entriesOf(settingsFolder()), 1);
}

#ifndef _WIN32
TEST_F(TextFile, TheDataFolderFallsBackToTheHomeFolder) {
    for (const char* unusable : {"", "relative"}) {
        setenv("XDG_DATA_HOME", unusable, 1);
        const fs::path folder = platform::commonDataFolder();
        EXPECT_TRUE(folder.is_absolute() && folder.string().ends_with("/.local/share")) << folder;
    }
}
#endif

} // namespace
} // namespace tessaron
