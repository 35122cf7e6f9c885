/*
 * Converts through `std::to_chars` and `std::from_chars`, which ignore locales. Formatting writes
 * into a string sized for the worst case and cuts it to length. The parsers share `takeNumber`,
 * which eats one number from the front of a view, so repeated calls walk through the text; they
 * differ in what may follow a number.
 */
#include "framework/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string format(double value, std::chars_format style, int precision) {
    // The largest double has 309 digits before the point; a sign and the point make 311, which is
    // 308 + 3.
    constexpr int kLongestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + 3;
    std::string text(kLongestWithoutDecimals + precision, '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, style, precision).ptr;
    return text.substr(0, end - text.data());
}

/// Removes a finite number, and the white space before it, from the front of the text.
std::optional<float> takeNumber(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails instead of being
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    // As a double, so that a number too small for a float becomes 0 and not an error.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Negated so that a NaN, for which `<=` is false, is refused along with the infinities.
    if (error != std::errc() || !(std::abs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return static_cast<float>(value);
}

} // namespace

std::string formatGeneral(float value) { return format(value, std::chars_format::general, 6); }

std::string formatFixed(double value, int decimals) {
    return format(value, std::chars_format::fixed, std::max(decimals, 0));
}

std::string formatNumberLines(std::span<const float> values) {
    std::string text;
    for (const float value : values)
        text += formatGeneral(value) + '\n';
    return text;
}

std::optional<float> parseLeadingNumber(std::string_view text) { return takeNumber(text); }

std::vector<float> parseLeadingNumbers(std::string_view text) {
    std::vector<float> numbers;
    // Stops at the first failure and keeps what came before: "1 2x3" gives 1 and 2.
    while (const auto number = takeNumber(text))
        numbers.push_back(*number);
    return numbers;
}

std::optional<std::vector<float>> parseNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    while (numbers.size() < count) {
        const auto number = takeNumber(text);
        // A number must fill its whole word: "1 2x" with a count of 2 gives nothing.
        const bool wordEnds = text.empty() || kWhiteSpace.find(text.front()) != std::string_view::npos;
        if (!number || !wordEnds)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace tessaron
