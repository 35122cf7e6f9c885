/*
 * Fixes the exact text of the log header, then follows a log file through a missing folder,
 * appending and replacing, and last the debug stream's console. The header's length varies with
 * its title, so the tests cut it off by the size of headerText() before they compare the output.
 */
#include "framework/debug_stream.h"

#include "framework/text_file.h"
#include "tests/support/data_folder.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// tm_mon counts from 0 and tm_year from 1900, so 3 and 124 mean April 2024.
std::tm thirdOfApril(int hour) {
    return {.tm_sec = 9, .tm_min = 7, .tm_hour = hour, .tm_mday = 3, .tm_mon = 3, .tm_year = 124};
}

TEST(Log, TheHeaderHoldsTimeAndTitleBetweenRules) {
    const std::string rule = "\n" + std::string(79, '-') + "\n\n";
    EXPECT_EQ(formatLogHeader(thirdOfApril(15), "Title"), rule + "04/03/24 03:07:09 PM\n\nTitle\n" + rule);
    EXPECT_EQ(formatLogHeader(thirdOfApril(12), ""), rule + "04/03/24 12:07:09 PM\n" + rule);
    // Midnight is written as hour 00, not 12, while 15 becomes 03.
    EXPECT_EQ(formatLogHeader(thirdOfApril(0), ""), rule + "04/03/24 00:07:09 AM\n" + rule);
}

TEST(Log, TheFileOpensWithTheFirstOutputAndIsAppendedToOrReplaced) {
    const test::DataFolder data;
    const auto file = settingsFolder() / "log.txt";
    const auto contents = [&] {
        std::string text = readTextFile(file).value_or("");
        // Without carriage returns the sizes and offsets below hold on Windows too.
        std::erase(text, '\r');
        return text;
    };
    Logfile log;
    log.setTitle("Title");
    const size_t headerSize = log.headerText().size();

    log.setFileName(file);
    log << "dropped, for the folder is missing" << std::endl;
    ASSERT_TRUE(writeTextFile(file, "old\n"));

    log.setFileName(file, true);
    // Naming the file writes nothing yet; the header comes with the first output, after the 4
    // characters of the old line.
    EXPECT_EQ(contents(), "old\n");
    log << "level " << 1.5 << std::endl;
    EXPECT_EQ(contents().substr(4 + headerSize), "level 1.5\n");

    log.setFileName(file, false);
    // No flush follows this text, so closing has to write it out.
    log << "new";
    log.close();
    EXPECT_EQ(contents().substr(headerSize), "new");
    EXPECT_NE(contents().find("\nTitle\n"), std::string::npos);
}

#ifndef _WIN32
TEST(Log, TheDebugStreamShowsOutputOnlyWhileItsConsoleIsOpen) {
    testing::internal::CaptureStdout();
    EXPECT_NE(debugStream.openConsole(), nullptr);
    // A console that is already open is reported by a null result.
    EXPECT_EQ(debugStream.openConsole(), nullptr);
    debugStream << "shown " << 1 << std::endl;
    debugStream.closeConsole();
    debugStream << "hidden" << std::endl;
    debugStream.close();
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(debugStream.headerText().size()), "shown 1\n");
}
#endif

} // namespace
} // namespace tessaron
