// The first ten parameters, which mean the same in the canceller and in the predictor.
#pragma once

#include "framework/parameter.h"
#include "plugins/adaptive/history.h"

#include <array>

namespace tessaron::adaptive {

// The numbers are row positions in parameterTable, so an enumerator added or moved here needs the
// same change in the table.
enum Parameter {
    kFilterSize,
    kDelay,
    kAdaptRate,
    kAutoNormalize,
    kOutput,
    kClear,
    kThreshold,
    kCondition,
    kResample,
    kAdapt,
    kCommonParameterCount,
};

inline constexpr Range kTaps{.low = kMinLength, .high = kMaxLength, .inverted = true, .rounding = Rounding::nearest};
inline constexpr Range kDelaySamples{
    .low = kMinDelay, .high = kMaxDelay, .inverted = true, .rounding = Rounding::nearest};
inline constexpr Range kAdaptRateUnits{.low = 1, .high = 5884, .inverted = true, .rounding = Rounding::nearest};
inline constexpr Range kThresholdDb{.low = -96, .high = 0, .rounding = Rounding::nearest};

// At 2^-18 for each unit, the initial rate of 64 gives a step of about 0.000244, and the highest
// rate, 5884, about 0.0224.
inline constexpr float kStepPerAdaptRateUnit = 0x1p-18f;

/// In the order of `Condition`.
inline constexpr const char* kConditionNames[] = {"Always",  "In>Thrs", "In<Thrs", "Out>Thr",
                                                  "Out<Thr", "Ref>Thr", "Ref<Thr"};
inline constexpr const char* kAutoNormalizeChoices[] = {"Disable", "Enable"};
// Both positions read alike, since the parameter triggers an action and has no state to show.
inline constexpr const char* kClearChoices[] = {"Clear", "Clear"};
inline constexpr const char* kAdaptChoices[] = {"Frozen", "Adapt"};

/// Where the two differ within these rows.
struct Flavour {
    int32_t initialDelay;
    std::span<const char* const, 2> outputChoices;
    // Names are taken from the front of the list, so 7 offers every condition, while 5 would leave
    // out the two that read the reference.
    size_t conditionCount;
    bool startsAdapting;
};

constexpr ParameterInfo clearAction() {
    ParameterInfo info = switchParameter("Clear", kClearChoices);
    info.role = Role::action;
    return info;
}

constexpr ParameterInfo conditionChoice(size_t count) {
    // Counted from zero: 7 choices span 0 to 6, which are the values of `Condition` to which the
    // setting is later cast.
    const Range range{.high = static_cast<float>(count - 1), .rounding = Rounding::truncate};
    return choiceParameter("CondAdp", std::span(kConditionNames).first(count), range);
}

/// A plug-in's table: the common rows and then its own.
template <class... Rows>
constexpr auto parameterTable(const Flavour& flavour, const Rows&... ownRows) {
    // The own rows follow the common ones directly, so the first of them has the index
    // kCommonParameterCount, as kDelayChannel does in Duonull.
    return std::array{
        integerParameter("FiltSze", "taps", kTaps, kTaps.normalized(1024), 64),
        integerParameter("Delay", "samples", kDelaySamples, kDelaySamples.normalized(flavour.initialDelay), 64),
        integerParameter("AdaptRt", "", kAdaptRateUnits, kAdaptRateUnits.normalized(64), 64),
        switchParameter("AutoNrm", kAutoNormalizeChoices, 1),
        switchParameter("Output", flavour.outputChoices),
        clearAction(),
        integerParameter("Thresh", "dB", kThresholdDb, 0, 6),
        conditionChoice(flavour.conditionCount),
        resampleSwitch(1, kOnFromHalf),
        switchParameter("Adapt", kAdaptChoices, flavour.startsAdapting ? 1 : 0, kOnFromHalf),
        ownRows...,
    };
}

} // namespace tessaron::adaptive
