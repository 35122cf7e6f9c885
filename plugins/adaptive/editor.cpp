/*
 * Fills the window of an adaptive filter plug-in with controls, taking the places and parameters
 * that vary from an EditorTable and the rest from the constants below. build() runs the other
 * build methods, which bind most controls to plug-in parameters through Value objects. Readings
 * come the other way: on a refresh, takeReadings() fetches them from the plug-in into meters_ and
 * the tap graph, and the callbacks registered after it show them. It uses tapGraph_, which
 * buildTapGraph() sets, so no refresh may run before that.
 */
#include "plugins/adaptive/editor.h"

#include "editor/bargraph.h"
#include "editor/spectrum_analyzer.h"

#include <cmath>

namespace tessaron::adaptive {
namespace {

using gui::CPoint;
using gui::CRect;
using ZeroAt = gui::CSlider::ZeroAt;

// Names without a value count on from the one before, from 107 for kLengthTrack to 118 for
// kOutputSwitch, so inserting or moving one changes the bitmap numbers of those after it.
enum Bitmap {
    kHandle = 104,
    kDelayTrack = 106,
    kLengthTrack,
    kAdaptRateTrack,
    kRadio,
    kVerticalTrack,
    kVerticalHandle,
    kSwitch,
    kClearButton,
    kMenu,
    kRocker,
    kPeakSwitch,
    kInputSwitch,
    kOutputSwitch,
};

constexpr int kLight = kPeakSwitch;

// In each pair of fields the first shows samples and the second milliseconds, the order in which
// addLength uses them.
constexpr CRect kDelayFields[] = {{782, 91, 867, 105}, {885, 91, 970, 105}};
constexpr CRect kLengthSlider{672, 176, 971, 195};
constexpr CRect kLengthFields[] = {{782, 152, 867, 166}, {885, 152, 970, 166}};
constexpr CRect kAdaptRateSlider{672, 241, 971, 260};
constexpr CRect kAdaptRateField{885, 218, 970, 232};
constexpr CPoint kAutoNormalizeSwitch{761, 217};
constexpr CPoint kOutputRadios[] = {{682, 514}, {772, 514}};
constexpr CPoint kClearButtonOrigin{890, 522};
constexpr CPoint kResampleSwitch{805, 549};
constexpr CRect kSampleRateLabel{662, 550, 787, 565};

constexpr CRect kTapGraph{5, 83, 504, 316};
constexpr CPoint kGraphZoomMenu{527, 106};
constexpr CPoint kTapPeakSwitch{537, 264};
constexpr gui::CColor kTapColour{67, 217, 150};
constexpr int kTapTrace = 0;
constexpr int kTapDecimals = 5;
// Level n magnifies by 2 to the power n, so 5 is the last entry, 32x, of the menu in
// buildTapControls.
constexpr int kDeepestGraphZoom = 5;

constexpr AnalyzerLayout kAnalyzerLayout{.view = {5, 332, 504, 565},
                                         .averageMenu = {527, 358},
                                         .countField = {527, 394, 612, 408},
                                         .rocker = {619, 392},
                                         .channelMenu = {527, 446},
                                         .showInput = {537, 469},
                                         .showOutput = {537, 481},
                                         .trackPeak = {537, 513},
                                         .zoomIn = {539, 535}};

constexpr SliderLook horizontal(int track) { return {kHandle, track, ZeroAt::right}; }
constexpr SliderLook kVertical{kVerticalHandle, kVerticalTrack, ZeroAt::bottom};

} // namespace

AdaptiveEditor::AdaptiveEditor(AdaptivePlugin& plugin, const EditorTable& table)
    : TesVSTEditor(plugin, table.skin), plugin_(plugin), table_(table) {}

void AdaptiveEditor::build() {
    // Drops the levels and lights left from an earlier build, so that the meters do not start with
    // them.
    meters_ = {};
    // First, so that every view below shows the same readings.
    controls().onRefresh([this] { takeReadings(); });
    buildFilter();
    buildGate();
    buildMeters();
    buildOutput();
    buildTapGraph();
    buildTapControls();
    const auto [zoomIn, zoomOut, zoomReset] = table_.zoomBitmaps;
    const AnalyzerBitmaps bitmaps{kMenu, kRocker, kInputSwitch, kOutputSwitch, kPeakSwitch, zoomIn, zoomOut, zoomReset};
    buildAnalyzerPanel({kAnalyzerLayout, bitmaps, table_.analyzer});
    // The taps in force, even while no audio runs, rather than those that the last window was shown.
    plugin_.postReadingsNow();
}

// A length in samples, also as a time at the rate that the filter runs at.
void AdaptiveEditor::buildFilter() {
    const auto addLength = [this](const CRect& slider, int track, const CRect(&fields)[2], int32_t index,
                                  const char* unit) {
        // The callbacks copy `length`, as they outlive this call. The second field converts at the
        // rate of the moment: at 48000 Hz, 480 samples show as 10 ms, and typing 10 enters 480.
        const Value length = parameter(index);
        controls().slider(slider, horizontal(track), length);
        controls().field(fields[0], length, 0, unit);
        controls().field(
            fields[1], [this, length] { return formatSetting(length.setting() * 1000.0 / sampleRate(), 4, " ms"); },
            [this, length](float ms) { length.enter(ms * static_cast<float>(sampleRate()) / 1000); });
    };
    addLength(table_.delaySlider, kDelayTrack, kDelayFields, kDelay, " samps");
    addLength(kLengthSlider, kLengthTrack, kLengthFields, kFilterSize, " taps");
    if (const auto& menu = table_.delayChannel)
        controls().menu(menu->origin, kMenu, {"Delay Pri", "Delay Ref"}, parameter(menu->parameter));

    const Value adaptRate = parameter(kAdaptRate);
    controls().slider(kAdaptRateSlider, horizontal(kAdaptRateTrack), adaptRate);
    controls().field(kAdaptRateField, adaptRate, 0, "");
    controls().toggle(kAutoNormalizeSwitch, kSwitch, parameter(kAutoNormalize));
}

void AdaptiveEditor::buildGate() {
    controls().radios(table_.conditions, kRadio, parameter(kCondition));
    const Value threshold = parameter(kThreshold);
    controls().slider(table_.thresholdSlider, kVertical, threshold);
    controls().field(table_.thresholdField, threshold, 0, " dB");

    if (const auto& gain = table_.referenceGain) {
        const Value decibels = parameter(gain->parameter);
        controls().slider(gain->slider, kVertical, decibels);
        // The gain is shown in whole decibels, truncated, so a typed number must not fall a rounding error short.
        controls().field(
            gain->field, [decibels] { return formatSetting(decibels.setting(), 0, " dB"); },
            [decibels](float db) { decibels.set(decibels.range().normalizedAtLeast(db)); });
    }
}

// A host may change the channels while the window is open, so both sets are there and one is shown.
void AdaptiveEditor::buildMeters() {
    for (const bool stereo : {false, true}) {
        // With one channel the first page's condition holds, with two the second's, never both.
        // The condition copies `stereo` because it is asked again later; the builder refers to the
        // loop's own variable, so it has to run before page() returns.
        controls().page([this, stereo] { return (inputChannelCount() > 1) == stereo; },
                        [&] { addMeters(stereo ? table_.stereoMeters : table_.monoMeters); });
    }
}

// A place's position in the table is also the index of its reading in meters_, so both must keep
// the same order, and there may be no more places than readings.
void AdaptiveEditor::addMeters(std::span<const MeterPlace> places) {
    for (size_t index = 0; index < places.size(); ++index) {
        const MeterPlace& place = places[index];
        auto& meter = controls().add<Bargraph>(place.bar);
        meter.markerOn = place.marksThreshold;
        controls().onRefresh([this, &meter, index] {
            meter.setLevel(static_cast<float>(meters_[index].levelDb));
            meter.setMarker(plugin_.setting(kThreshold));
        });
        if (place.light)
            controls().light(*place.light, kLight, [this, index] { return meters_[index].gateLight; });
        if (place.caption) {
            // Ten pixels high, starting one below the bar, and four wider on either side to give
            // the caption room.
            const CRect below{place.bar.left - 4, place.bar.bottom + 1, place.bar.right + 4, place.bar.bottom + 11};
            controls().label(below, {.align = gui::Align::centre, .font = gui::kNormalFontVerySmall}, std::nullopt,
                             [caption = place.caption] { return caption; });
        }
    }
}

void AdaptiveEditor::buildOutput() {
    controls().radios(kOutputRadios, kRadio, parameter(kOutput));
    // The switch, unlike a host, makes freezing save what was learnt.
    Value adapt = parameter(kAdapt);
    // Only the writing side of this copy is replaced; the rest of the Value still belongs to
    // kAdapt. Values from 0.5 up turn adaptation on, lower ones freeze it.
    adapt.set = [this](float value) { plugin_.setAdaptation(value >= 0.5f); };
    controls().toggle(table_.adaptSwitch, kSwitch, adapt);
    controls().button(kClearButtonOrigin, kClearButton, [this] { plugin_.setParameter(kClear, 1); });
    buildResampleSwitch(kResample, kResampleSwitch, kSwitch, kSampleRateLabel);
}

void AdaptiveEditor::buildTapGraph() {
    Graph& graph = controls().add<Graph>(kTapGraph);
    tapGraph_ = &graph;
    graph.showLabels = true;
    graph.peakByMagnitude = true;
    graph.precision = kTapDecimals;
    graph.setUnits("", "");
    graph.setCaption("Tap:");
    graph.setTraceColour(kTapTrace, kTapColour);
    graph.setTraceVisible(kTapTrace, true);

    const auto zoom = [this] {
        // Clamped before the conversion: a host may have stored any float, NaN included (which reads as 0).
        const float level = plugin_.getParameter(table_.graphZoom);
        return level > 0 ? static_cast<int>(std::min(level, static_cast<float>(kDeepestGraphZoom))) : 0;
    };
    // Length and zoom are watched as a pair because both determine the range set at the end.
    controls().watch([this, zoom] { return std::pair(plugin_.integerSetting(kFilterSize), zoom()); },
                     [&graph](std::pair<int32_t, int> lengthAndZoom) {
                         const auto [length, zoomLevel] = lengthAndZoom;
                         // A change of zoom alone leaves the curve as it is; only a new length
                         // replaces it.
                         if (length != graph.pointCount()) {
                             // Flat until the filter's first block in the new length arrives.
                             graph.setPointCount(length);
                             graph.setTrace(kTapTrace, std::vector<float>(length, 0));
                         }
                         // Halves the range with each level: level 3, shown as 8x, gives 2^-3, so
                         // the graph spans -0.125 to 0.125.
                         const float top = std::ldexp(1.0f, -zoomLevel);
                         graph.setRange(0, length, -top, top);
                     });
}

void AdaptiveEditor::buildTapControls() {
    // The position of an entry is the zoom level that buildTapGraph reads back, so the entries
    // must stay in order, from 0 for 1x.
    controls().menu(kGraphZoomMenu, kMenu, {"1x", "2x", "4x", "8x", "16x", "32x"}, parameter(table_.graphZoom));
    if (const auto& menu = table_.graphChannel) {
        for (const bool stereo : {false, true}) {
            controls().page([this, stereo] { return (inputChannelCount() > 1) == stereo; },
                            [&] {
                                // With one input channel only "Left Only" remains, as there is no
                                // right channel to choose.
                                std::vector<std::string> entries{"Left Only", "Right Only"};
                                entries.resize(stereo ? 2 : 1);
                                controls().menu(menu->origin, kMenu, std::move(entries), parameter(menu->parameter));
                            });
        }
    }
    const Value tracked = parameter(table_.trackTapPeak);
    controls().toggle(kTapPeakSwitch, kPeakSwitch, tracked);
    // The toggle only changes the parameter. Passing it on at each refresh makes the graph follow
    // changes from the host as well.
    controls().onRefresh([this, tracked] { tapGraph_->setTrackPeak(tracked.isOn()); });
}

void AdaptiveEditor::takeReadings() {
    const Readings* readings = plugin_.collectReadings();
    // Without readings to collect, the meters and the graph keep what they last showed.
    if (readings == nullptr)
        return;
    meters_ = readings->meters;
    // The readings carry their own length, which may differ from the graph's, so the point count
    // is set before the trace, as in buildTapGraph.
    tapGraph_->setPointCount(readings->length);
    tapGraph_->setTrace(kTapTrace, readings->coefficients());
}

} // namespace tessaron::adaptive
