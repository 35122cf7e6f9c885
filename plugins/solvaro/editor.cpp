/*
 * Describes Solvaro's window as one constant table of parameter numbers, bitmap numbers and
 * places, which the constructor hands to the shared AdaptiveEditor. No behaviour is added here, so
 * moving a control means changing the table, in step with the skin.
 */
#include "plugins/solvaro/editor.h"

#include "skins/solvaro.h"

namespace tessaron::solvaro {
namespace {

using adaptive::MeterPlace;
using gui::CPoint;

enum Command { kZoomIn = 41 };

// One place for each of the five conditions that kParameters declares, so the two counts change
// together.
constexpr CPoint kConditions[] = {{682, 317}, {682, 347}, {682, 377}, {682, 407}, {682, 437}};

constexpr MeterPlace kMonoMeter[] = {{.bar = {926, 304, 946, 444}, .light = CPoint{931, 291}, .marksThreshold = true}};
// The two bars share the mono meter's width of 20 and meet at 936.
constexpr MeterPlace kStereoMeters[] = {
    {.bar = {926, 304, 936, 444}, .light = CPoint{926, 291}, .marksThreshold = true, .caption = "L"},
    {.bar = {936, 304, 946, 444}, .light = CPoint{937, 291}, .marksThreshold = true, .caption = "R"}};

const adaptive::EditorTable kTable{
    .skin = skins::solvaro,
    .analyzer = {kAverageMode, kAverageCount, kAnalyzerChannel, kShowInput, kShowOutput, kTrackPeak, kZoomIn},
    .zoomBitmaps = {.zoomIn = 123, .zoomOut = 124, .zoomReset = 122},
    .delaySlider = {672, 114, 971, 133},
    .thresholdSlider = {889, 308, 908, 448},
    .thresholdField = {885, 457, 970, 471},
    .conditions = kConditions,
    .adaptSwitch = {883, 496},
    .monoMeters = kMonoMeter,
    .stereoMeters = kStereoMeters,
    .graphZoom = kGraphZoom,
    .trackTapPeak = kTrackTapPeak,
    .graphChannel = adaptive::MenuPlace{kGraphChannel, {527, 159}},
};

} // namespace

TarquelEditor::TarquelEditor(TarquelVST& plugin) : AdaptiveEditor(plugin, kTable) {}

} // namespace tessaron::solvaro
