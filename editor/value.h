// What a control shows and sets: usually a parameter, sometimes a number of the editor's own.
#pragma once

#include "framework/plugin.h"

#include <functional>

namespace tessaron {

struct Value {
    std::function<float()> get; ///< normalised
    std::function<void(float)> set;
    std::function<Range()> range;
    /// The user takes hold of a slider, and lets go.
    std::function<void(bool)> hold = [](bool) {};

    /// In the range's unit, rounded as the plug-in rounds it.
    float setting() const { return range().value(get()); }
    /// The same before rounding.
    float exact() const { return range().exactValue(get()); }
    bool isOn() const { return setting() != 0; }
    void enter(float setting) const { set(range().normalized(setting)); }
};

/// The parameter that `index` names at the moment. The host is told of every change.
inline Value parameterValue(TesVSTPlugin& plugin, const std::function<int32_t()>& index) {
    return {.get = [&plugin, index] { return plugin.getParameter(index()); },
            .set = [&plugin, index](float value) { plugin.setParameterAutomated(index(), value); },
            .range = [&plugin, index] { return plugin.rangeOf(index()); },
            .hold = [&plugin, index](bool held) { held ? plugin.beginEdit(index()) : plugin.endEdit(index()); }};
}

inline Value parameterValue(TesVSTPlugin& plugin, int32_t index) {
    return parameterValue(plugin, [index] { return index; });
}

} // namespace tessaron
