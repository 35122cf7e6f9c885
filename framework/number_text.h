// Numbers to text and back for parameter displays and files. A host may set any locale; none of this depends on it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

/// Six significant digits, like "%g".
std::string formatGeneral(float value);

/// Like "%.*f".
std::string formatFixed(double value, int decimals);

/// One `formatGeneral` number to a line, each ended by a line feed.
std::string formatNumberLines(std::span<const float> values);

/// The number that the text begins with after white space, up to the first foreign character. Nothing if there is
/// none or if it is not a finite float.
std::optional<float> parseLeadingNumber(std::string_view text);

/// All the numbers that the text begins with, read one after the other in the same way.
std::vector<float> parseLeadingNumbers(std::string_view text);

/// The first `count` words of the text, if there are that many and each is a finite number.
std::optional<std::vector<float>> parseNumbers(std::string_view text, size_t count);

} // namespace tessaron
