// Where a window's spectrum analyzer and its controls lie, what they look like and which parameters they keep.
#pragma once

#include "platform/gui/geometry.h"

#include <cstdint>
#include <optional>

namespace tessaron {

/// A control without a parameter is left out.
struct AnalyzerParameters {
    std::optional<int32_t> averageMode; ///< without it, averaging is exponential
    int32_t averageCount;
    int32_t channel;
    int32_t showInput;
    int32_t showOutput;
    std::optional<int32_t> trackPeak;
    std::optional<int32_t> zoomIn; ///< the first of the three zoom commands

    /// The six parameters in their usual order.
    static constexpr AnalyzerParameters from(int32_t first, int32_t zoomInCommand) {
        return {first, first + 1, first + 2, first + 3, first + 4, first + 5, zoomInCommand};
    }
};

struct AnalyzerBitmaps {
    int menu, rocker, showInput, showOutput, trackPeak, zoomIn, zoomOut, zoomReset;
};

struct AnalyzerLayout {
    gui::CRect view;
    gui::CPoint averageMenu;
    gui::CRect countField;
    gui::CPoint rocker, channelMenu, showInput, showOutput, trackPeak;
    gui::CPoint zoomIn; ///< the other two buttons follow to its right

    /// The usual panel, with its top left corner at `origin`.
    static constexpr AnalyzerLayout at(gui::CPoint origin) {
        return {.view = gui::CRect{0, 0, 546, 232}.moved(origin),
                .averageMenu = origin + gui::CPoint{575, 24},
                .countField = gui::CRect{575, 60, 660, 74}.moved(origin),
                .rocker = origin + gui::CPoint{667, 58},
                .channelMenu = origin + gui::CPoint{575, 110},
                .showInput = origin + gui::CPoint{585, 136},
                .showOutput = origin + gui::CPoint{585, 148},
                .trackPeak = origin + gui::CPoint{585, 179},
                .zoomIn = origin + gui::CPoint{584, 201}};
    }
};

struct AnalyzerPanel {
    AnalyzerLayout layout;
    AnalyzerBitmaps bitmaps;
    AnalyzerParameters parameters;
    int binCount = 512;
};

} // namespace tessaron
