/*
 * Turns a normalized host value into a setting, a display text and a description of its steps, all
 * through `Range`. `display` and `describe` resolve the range with `atRate` first, so a top that
 * follows the rate becomes half of it, such as 24000 at 48000 Hz. Both return nothing where the
 * row asks for nothing.
 */
#include "framework/parameter.h"

#include "framework/number_text.h"

#include <cmath>

namespace tessaron {

float Range::value(float normalized) const {
    const float exact = exactValue(normalized);
    // Adding 0 turns the -0 that rounding may leave into 0.
    switch (rounding) {
    case Rounding::truncate: return std::trunc(exact) + 0.0f;
    case Rounding::nearest: return std::round(exact) + 0.0f;
    // Exactly 0.5 on a range of 0 to 1 gives ceil(0) = 0 here, whereas `nearest` gives 1.
    case Rounding::nearestHalfDown: return std::ceil(exact - 0.5f) + 0.0f;
    case Rounding::none: break;
    }
    return exact;
}

float Range::normalizedAtLeast(float setting) const {
    constexpr float kStep = 0x1p-24f; // between the floats just below 1
    float result = normalized(setting);
    // The target is capped at the value the range reaches at its top end, or a setting above it
    // would keep the loop running. An inverted range rises as the normalized value falls, so it
    // steps down.
    while (exactValue(result) < std::min(setting, exactValue(inverted ? 0 : 1)))
        result += inverted ? -kStep : kStep;
    return result;
}

std::optional<std::string> ParameterInfo::display(float normalized, float rateHz) const {
    const Range scale = range.atRate(rateHz);
    // Choices win over decimals, and an index outside the list shows the nearest end.
    if (!choices.empty())
        return choices[std::clamp<int32_t>(scale.integer(normalized), 0, static_cast<int32_t>(choices.size()) - 1)];
    if (!decimals)
        return std::nullopt;
    return *decimals == 0 ? std::to_string(scale.integer(normalized)) : formatFixed(scale.value(normalized), *decimals);
}

std::optional<vst::VstParameterProperties> ParameterInfo::describe(float rateHz) const {
    if (properties == Properties::none)
        return std::nullopt;

    vst::VstParameterProperties record{};
    if (properties == Properties::toggle)
        record.flags = vst::kVstParameterIsSwitch;
    if (properties == Properties::integer) {
        const Range scale = range.atRate(rateHz);
        const IntegerBounds bounds =
            reportedBounds.value_or(IntegerBounds{static_cast<int32_t>(scale.low), static_cast<int32_t>(scale.high)});
        record.flags = vst::kVstParameterUsesIntegerMinMax | vst::kVstParameterUsesIntStep;
        record.minInteger = bounds.low;
        record.maxInteger = bounds.high;
        record.stepInteger = 1;
        record.largeStepInteger = largeStep;
    }
    return record;
}

} // namespace tessaron
