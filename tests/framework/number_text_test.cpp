/*
 * Checks that numbers are written and read with a decimal point whatever the global locale says.
 * The formatting tests compare whole strings; the reading tests pair accepted texts with refused
 * ones, which give nullopt.
 */
#include "framework/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <locale>

namespace tessaron {
namespace {

/// Every test runs in a host that writes decimal commas.
class NumberText : public testing::Test {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    void TearDown() override { std::locale::global(previous_); }

    // Initialising this member installs the comma locale and keeps the one it replaced, which
    // TearDown puts back. The new locale owns the facet.
    std::locale previous_ = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
};

TEST_F(NumberText, FormatsLikePrintf) {
    EXPECT_EQ(formatGeneral(697.265625f), "697.266");
    EXPECT_EQ(formatNumberLines(std::vector{0.0f, -0.5f, 100000.0f, 1234567.0f, 0.0001f, 1e-5f}),
              "0\n-0.5\n100000\n1.23457e+06\n0.0001\n1e-05\n");
    EXPECT_EQ(formatFixed(-12.3456, 2), "-12.35");
    EXPECT_EQ(formatFixed(7.6, 0), "8");
    // A sign, the 309 digits of DBL_MAX, the point and three decimals.
    EXPECT_EQ(formatFixed(-DBL_MAX, 3).size(), 1 + 309 + 4u);
}

TEST_F(NumberText, ReadsTheLeadingNumber) {
    // Reading stops at the first character that does not fit: a comma, or an e without digits. Too
    // small a value becomes 0, and 1e-40 stays a denormal.
    const std::pair<const char*, float> numbers[] = {
        {"1.5", 1.5f}, {" \t+.25 Hz", 0.25f}, {"-2e3x", -2000}, {"3,5", 3},
        {"4e", 4},     {"1e-005\r", 1e-5f},   {"1e-60", 0},     {"1e-40", 1e-40f}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(parseLeadingNumber(text), value) << text;
    // 1e39 is beyond the largest float, about 3.4e38, and is refused, unlike a value that is too
    // small.
    for (const char* text : {"", "  ", "+", "+-1", "Hz 5", "nan", "-inf", "1e39", "1e999"})
        EXPECT_EQ(parseLeadingNumber(text), std::nullopt) << text;
}

TEST_F(NumberText, ReadsAListWholeOrNotAtAll) {
    for (const char* text : {"1\n-2.5\n3\n", "1\r\n-2.5\r\n3", "\n 1 -2.5\t+3\nwhatever follows"})
        EXPECT_EQ(parseNumbers(text, 3), (std::vector{1.0f, -2.5f, 3.0f})) << text;
    // Numbers need white space between them, and the last must end cleanly too: 3,5 fails here
    // although parseLeadingNumber takes its 3.
    for (const char* text : {"", "1\n2\n", "1\nnan\n3\n", "1\n2\n1e39\n", "1-2\n3\n", "1\n2\n3,5\n"})
        EXPECT_EQ(parseNumbers(text, 3), std::nullopt) << text;
}

} // namespace
} // namespace tessaron
