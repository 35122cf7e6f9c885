// The inverse filter's parameters.
#pragma once

#include "framework/block.h"
#include "framework/parameter.h"

#include <array>
#include <cmath>

namespace tessaron::obverso {

// The order is that of kParameters, and hosts address parameters by index, so inserting one in the
// middle shifts all that follow. Those that the adaptive engines' settings are made from must stay
// before kResample, where applyParameter draws its line.
enum Parameter {
    kFilterOption,
    kOutputShape,
    kAmount,
    kOutputGain,
    kAutoGain,
    kManualMode,
    kAdaptRate,
    kAdapt,
    kRunAnalyzer,
    kLowLimit,
    kHighLimit,
    kResample,
    kClear,
    kBuild,
    kAverageCount,
    kAnalyzerChannel,
    kShowInput,
    kShowOutput,
};

// Truncation leaves the last choice only the very top: 0.99 * 2 = 1.98 counts as 1, Pink, and
// Voice needs a full 1.
inline constexpr Range kShapeIndex{.high = 2, .rounding = Rounding::truncate};
// Inverted, so a normalized 0 means 100 %. The initial 0 below is therefore the full amount.
inline constexpr Range kAmountPercent{.high = 100, .inverted = true};
// 0 dB lies at a normalized 100 / 130, about 0.77. The manual filter clamps its gain to the same
// ends.
inline constexpr Range kGainDb{.low = -30, .high = 100, .inverted = true};
// Thousandths of a decade: from 10^-4.816, about 0.000015, to 10^-1.046, about 0.09. Inverted, so
// 0 is the fastest rate.
inline constexpr Range kRateMillidecades{.low = -4816, .high = -1046, .inverted = true, .rounding = Rounding::truncate};
// The top depends on the sample rate, so atRate has to fix it before a frequency can be converted.
inline constexpr Range kLimitHz{.high = kHalfRate, .inverted = true, .rounding = Rounding::truncate};
inline constexpr Range kAveragedSpectra{.low = 1, .high = 9999, .rounding = Rounding::truncate};

/// The share of each new frame in what the adaptive filter has learnt.
inline float adaptRateOf(float normalized) { return std::pow(10.0f, kRateMillidecades.value(normalized) / 1000); }

// A name's position is the number that band() casts to FilterOption, so the two orders have to
// agree.
inline constexpr const char* kOptionNames[] = {"Voice", "Attack"};
inline constexpr const char* kShapeNames[] = {"Flat", "Pink", "Voice"};
inline constexpr const char* kAutoGainNames[] = {"NoAuto", "Auto"};
inline constexpr const char* kModeNames[] = {"Auto", "Manual"};
inline constexpr const char* kAdaptNames[] = {"NoAdapt", "Adapt"};
inline constexpr const char* kAnalyzerNames[] = {"Freeze", "Run"};
// An array of one, because `action` uses it both as the name and as the list of choices.
inline constexpr const char* kClearName[] = {"Clear"};
inline constexpr const char* kBuildName[] = {"Build"};

constexpr ParameterInfo limit(ParameterName name, float initialHz) {
    // Gives the frequency asked for only at the default rate; at another, the same normalized
    // value means another frequency.
    const float initial = kLimitHz.atRate(kDefaultRateHz).normalized(initialHz);
    return {.name = name, .label = "Hz", .initial = initial, .range = kLimitHz, .decimals = 0};
}

constexpr ParameterInfo action(std::span<const char* const, 1> name) {
    return {.name = name[0], .label = "", .role = Role::action, .choices = name, .properties = Properties::toggle};
}

// The array's size is deduced, so a missing or swapped entry still compiles and misplaces the ones
// after it. The initial adapt rate works out as -1046 - 0.0676472 * 3770, about -1301, and
// 10^-1.301 is 0.05.
inline constexpr std::array kParameters{
    switchParameter("FiltOp", kOptionNames),
    ParameterInfo{.name = "OutSh",
                  .label = "",
                  .initial = 1,
                  .range = kShapeIndex,
                  .choices = kShapeNames,
                  .properties = Properties::none},
    integerParameter("FiltAmt", "%", kAmountPercent, 0, 5),
    integerParameter("OutGain", "dB", kGainDb, kGainDb.normalized(0), 5),
    ParameterInfo{.name = "AutoGn",
                  .label = "dB",
                  .initial = 1,
                  .range = kOnAboveHalf,
                  .choices = kAutoGainNames,
                  .properties = Properties::toggle},
    ParameterInfo{.name = "AdptMde", .range = kOnFromHalf, .choices = kModeNames},
    integerParameter("AdapRt", "", kRateMillidecades, 0.0676472f, 64), // a rate of 0.05
    switchParameter("Adapt", kAdaptNames, 1),
    ParameterInfo{.name = "RunAnal", .initial = 1, .range = kOnAboveHalf, .choices = kAnalyzerNames},
    limit("LowLimt", 200),
    limit("UpLimt", 5000),
    ParameterInfo{.name = "Resamp", .range = kOnAboveHalf, .role = Role::resampleSwitch, .choices = kResampleChoices},
    action(kClearName),
    action(kBuildName),
    ParameterInfo{.name = "NumAvg", .label = "", .range = kAveragedSpectra, .decimals = 0},
    channelChoice("chsel"),
    storedParameter("showin", 1),
    storedParameter("showout", 1),
};

} // namespace tessaron::obverso
