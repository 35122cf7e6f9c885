/*
 * Lays out Duonull's window as a constant table, which the shared editor turns into controls.
 */
#include "plugins/duonull/editor.h"

#include "skins/duonull.h"

namespace tessaron::duonull {
namespace {

using adaptive::MeterPlace;
using gui::CPoint;

enum Command { kZoomIn = 45 };

// One point for each `Condition`, 22 pixels apart, matching the conditionCount of 7 in the
// parameter table.
constexpr CPoint kConditions[] = {{669, 300}, {669, 322}, {669, 344}, {669, 366}, {669, 388}, {669, 410}, {669, 432}};

/// The level that the gate reads, and the reference's.
constexpr MeterPlace kMeters[] = {{.bar = {817, 304, 837, 444}, .light = CPoint{823, 291}, .marksThreshold = true},
                                  {.bar = {931, 304, 951, 444}, .marksThreshold = false}};

// Mono and stereo share the same meters, because the second one shows the reference and not a
// second channel. graphChannel is left empty, so there is no such menu.
const adaptive::EditorTable kTable{
    .skin = skins::duonull,
    .analyzer = {kAverageMode, kAverageCount, kAnalyzerChannel, kShowInput, kShowOutput, kTrackPeak, kZoomIn},
    .zoomBitmaps = {.zoomIn = 122, .zoomOut = 123, .zoomReset = 121},
    .delaySlider = {672, 114, 848, 133},
    .delayChannel = adaptive::MenuPlace{kDelayChannel, {867, 114}},
    .thresholdSlider = {789, 308, 808, 448},
    .thresholdField = {781, 457, 866, 471},
    .referenceGain = adaptive::SliderPlace{kReferenceGain, {889, 308, 908, 448}, {890, 457, 975, 471}},
    .conditions = kConditions,
    .adaptSwitch = {885, 496},
    .monoMeters = kMeters,
    .stereoMeters = kMeters,
    .graphZoom = kGraphZoom,
    .trackTapPeak = kTrackTapPeak,
};

} // namespace

// The base class keeps a reference to the table and not a copy, so the table must outlive every
// window; at namespace scope it does.
DuonullEditor::DuonullEditor(DuonullVST& plugin) : AdaptiveEditor(plugin, kTable) {}

} // namespace tessaron::duonull
