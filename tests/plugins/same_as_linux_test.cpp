// The Windows libraries against the Linux build of the same sources: what the host reads must be the same to the
// letter, and the sound the same within rounding. ./test.sh all writes the Linux fingerprints first.
#include "tests/support/deliverables.h"
#include "tests/support/fingerprint.h"

#include <sstream>

namespace {

class SameAsLinux : public test::DeliverableTest {};

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// The first line in which the two differ, with its number.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> left = linesOf(expected), right = linesOf(actual);
    for (size_t line = 0; line < std::max(left.size(), right.size()); ++line) {
        const std::string a = line < left.size() ? left[line] : "", b = line < right.size() ? right[line] : "";
        if (a != b)
            return "line " + std::to_string(line + 1) + ": Linux \"" + a + "\", here \"" + b + "\"";
    }
    return "none";
}

TEST_P(SameAsLinux, ShowsTheSameTextsAndLatencyAndSoundsTheSame) {
    const auto linux = test::load(TESSARON_LINUX_FINGERPRINTS, GetParam());
    ASSERT_TRUE(linux) << "no fingerprint of the Linux build in " << TESSARON_LINUX_FINGERPRINTS;
    const test::Fingerprint here = test::fingerprintOf(GetParam());

    EXPECT_TRUE(here.texts == linux->texts) << firstDifference(linux->texts, here.texts);
    ASSERT_EQ(here.sound.size(), linux->sound.size());
    test::Signal error(here.sound.size());
    for (size_t i = 0; i < error.size(); ++i)
        error[i] = here.sound[i] - linux->sound[i];
    EXPECT_GT(test::rms(linux->sound), 0.01);
    EXPECT_LT(test::toDb(test::rms(error) / test::rms(linux->sound)), -60);
}

FOR_EVERY_DELIVERABLE(SameAsLinux);

} // namespace
