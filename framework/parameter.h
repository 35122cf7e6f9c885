// A parameter is declared once, as a row of its plug-in's table. The host's texts, the editor's fields and the value
// that is applied all read that row, so what is shown is what is heard.
#pragma once

#include "platform/vst/abi.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessaron {

constexpr float denormalizeParameter(float t, float lo, float hi) { return lo + (hi - lo) * std::clamp(t, 0.0f, 1.0f); }

constexpr float normalizeParameter(float v, float lo, float hi) {
    return (std::min(std::max(v, lo), hi) - lo) / (hi - lo);
}

enum class Rounding {
    none,
    truncate,
    nearest,         ///< halves away from zero
    nearestHalfDown, ///< halves downward
};

/// As the top of a range: half of the rate at which the plug-in processes.
inline constexpr float kHalfRate = 1e30f;

/// How the host's 0..1 maps to a setting in its own unit.
struct Range {
    float low = 0;
    float high = 1;
    bool inverted = false; ///< 0 stands for `high`
    Rounding rounding = Rounding::none;

    constexpr bool followsRate() const { return high == kHalfRate; }

    constexpr Range atRate(float rateHz) const { return {low, followsRate() ? rateHz / 2 : high, inverted, rounding}; }

    constexpr float exactValue(float normalized) const {
        return denormalizeParameter(inverted ? 1 - normalized : normalized, low, high);
    }

    float value(float normalized) const;
    int32_t integer(float normalized) const { return static_cast<int32_t>(value(normalized)); }

    constexpr float normalized(float setting) const {
        const float position = normalizeParameter(setting, low, high);
        return inverted ? 1 - position : position;
    }

    /// Like `normalized`, but never a rounding error below the setting, which truncation would turn into a whole unit.
    float normalizedAtLeast(float setting) const;
};

// Switches differ in what exactly 0.5 means.
inline constexpr Range kOnAboveHalf{.rounding = Rounding::nearestHalfDown};
inline constexpr Range kOnFromHalf{.rounding = Rounding::nearest};

/// A text that is known at compile time to fit the host's buffer.
class ParameterName {
public:
    constexpr ParameterName() = default;
    constexpr ParameterName(const char* text) { append(text); }

    /// A name with a number below 100 in it, as in "Band12" or "3Width".
    constexpr ParameterName(std::string_view prefix, int number, std::string_view suffix = {}) {
        const char digits[] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
        append(prefix);
        append(std::string_view(digits, 2).substr(number < 10 ? 1 : 0));
        append(suffix);
    }

    constexpr std::string_view view() const { return {text_, length_}; }

private:
    constexpr void append(std::string_view part) {
        for (const char character : part)
            text_[length_++] = character;
    }

    char text_[vst::kMaxParameterText]{};
    size_t length_ = 0;
};

enum class Role {
    setting,
    resampleSwitch, ///< every table has one
    channelChoice,  ///< a menu index that stays 0 while the input is mono
    action,         ///< runs whenever it is set, and reads back as 0
};

/// What the host is told about the parameter's steps.
enum class Properties { none, blank, toggle, integer };

struct IntegerBounds {
    int32_t low, high;
};

struct ParameterInfo {
    ParameterName name;
    const char* label = nullptr; ///< null: the host's buffer is left alone
    float initial = 0;
    Range range;
    Role role = Role::setting;

    // The display: the choice that the value selects, or else the value with so many decimals, or else nothing.
    std::span<const char* const> choices;
    std::optional<int> decimals;

    Properties properties = Properties::none;
    int32_t largeStep = 1;
    std::optional<IntegerBounds> reportedBounds; ///< where they are not the range's

    std::optional<std::string> display(float normalized, float rateHz) const;
    std::optional<vst::VstParameterProperties> describe(float rateHz) const;
};

// The kinds of row that most tables are made of.

constexpr ParameterInfo integerParameter(ParameterName name, const char* label, Range range, float initial,
                                         int32_t largeStep) {
    return {.name = name,
            .label = label,
            .initial = initial,
            .range = range,
            .decimals = 0,
            .properties = Properties::integer,
            .largeStep = largeStep};
}

constexpr ParameterInfo choiceParameter(ParameterName name, std::span<const char* const> choices, Range range,
                                        float initial = 0) {
    return {.name = name,
            .label = "",
            .initial = initial,
            .range = range,
            .choices = choices,
            .properties = Properties::integer};
}

constexpr ParameterInfo switchParameter(ParameterName name, std::span<const char* const, 2> offAndOn, float initial = 0,
                                        Range range = kOnAboveHalf) {
    ParameterInfo info = choiceParameter(name, offAndOn, range, initial);
    info.properties = Properties::toggle;
    return info;
}

inline constexpr const char* kResampleChoices[] = {"NoResmp", "Resamp"};

/// Processing resamples from 0.5 on, whatever `display` makes of exactly that value.
constexpr ParameterInfo resampleSwitch(float initial = 0, Range display = kOnAboveHalf) {
    ParameterInfo info = switchParameter("Resamp", kResampleChoices, initial, display);
    info.role = Role::resampleSwitch;
    return info;
}

/// A value that the plug-in only keeps, for an editor.
constexpr ParameterInfo storedParameter(ParameterName name, float initial = 0) {
    return {.name = name, .initial = initial};
}

constexpr ParameterInfo channelChoice(ParameterName name) { return {.name = name, .role = Role::channelChoice}; }

} // namespace tessaron
