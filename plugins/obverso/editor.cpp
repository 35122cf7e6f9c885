/*
 * Lays out the controls and ties them to the plug-in's parameters. Controls common to both modes
 * are built first, then one page per mode. Watches carry the mode and the band's limits to the
 * analyzer, while a refresh hook fetches the gain curve that the plug-in posted. Sliders and their
 * text fields come from the general addSlider, to which the simpler one forwards.
 */
#include "plugins/obverso/editor.h"

#include "framework/number_text.h"
#include "skins/obverso.h"

#include <cmath>

namespace tessaron::obverso {
namespace {

enum Bitmap {
    kAutoBackground = 101,
    kHandle = 104,
    kClearButton = 113,
    kMenu = 114,
    kRocker = 115,
    kInputSwitch = 117,
    kOutputSwitch = 118,
    kTrack = 121,
    kSwitch = 123,
    kManualBackground = 125,
    kBuildButton = 130,
};

constexpr AnalyzerPanel kAnalyzer{
    .layout = {.view = {13, 332, 562, 565},
               .countField = {588, 394, 673, 408},
               .rocker = {680, 392},
               .channelMenu = {588, 446},
               .showInput = {598, 469},
               .showOutput = {598, 481}},
    .bitmaps = {.menu = kMenu, .rocker = kRocker, .showInput = kInputSwitch, .showOutput = kOutputSwitch},
    .parameters = {.averageCount = kAverageCount,
                   .channel = kAnalyzerChannel,
                   .showInput = kShowInput,
                   .showOutput = kShowOutput},
    // Build takes every other bin, which then lie where the manual filter's do.
    .binCount = 2 * kBins};

constexpr int kGainTrace = 2;
constexpr gui::CColor kGainColour{64, 255, 64};
constexpr float kFloorDb = -120;
/// Auto's gain includes the automatic gain; Manual's response is normalised to 0 dB.
constexpr float kAutoTopDb = 60, kManualTopDb = 0;

constexpr SliderLook kSlider{kHandle, kTrack, gui::CSlider::ZeroAt::left};
constexpr gui::CSize kSliderSize{299, 19};

/// As one gesture, and never below the number typed, which the plug-in may truncate: 30 % stays 30, not 29.
void enter(const Value& value, float number) {
    value.hold(true);
    value.set(value.range().normalizedAtLeast(number));
    value.hold(false);
}

} // namespace

ObversoFilterEditor::ObversoFilterEditor(ObversoFilterVST& plugin)
    : TesVSTEditor(plugin, skins::obverso), plugin_(plugin) {}

void ObversoFilterEditor::build() {
    buildAnalyzer();
    buildChoices();
    buildLevelAndBand();
    // The two conditions are opposites, so one page applies at a time. Anything common to both
    // modes has to be built outside them, as above.
    controls().page([this] { return !isManual(); }, [this] { buildAutoPanel(); });
    controls().page([this] { return isManual(); }, [this] { buildManualPanel(); });
}

int ObversoFilterEditor::backgroundBitmap() const { return isManual() ? kManualBackground : kAutoBackground; }

void ObversoFilterEditor::buildAnalyzer() {
    // A bare pointer to a panel that this class does not own. The callbacks below read it through
    // `this`, so it has to be set before they run.
    analyzer_ = &buildAnalyzerPanel(kAnalyzer);
    analyzer_->showCursor = false;
    analyzer_->setTraceColour(kGainTrace, kGainColour);
    analyzer_->setTraceVisible(kGainTrace, true);
    controls().watch([this] { return isManual(); },
                     [this](bool manual) { analyzer_->setLevelRange(kFloorDb, manual ? kManualTopDb : kAutoTopDb); });
    // Watched as a pair because the plug-in may push one limit away when the other moves; a change
    // to either sets both lines.
    controls().watch([this] { return std::pair(plugin_.setting(kLowLimit), plugin_.setting(kHighLimit)); },
                     [this](const std::pair<float, float>& limitsHz) {
                         analyzer_->setMarkerLine(0, limitsHz.first);
                         analyzer_->setMarkerLine(1, limitsHz.second);
                     });
    controls().onRefresh([this] {
        // With nothing to collect, the trace keeps the curve it has.
        if (const AnalyzerCurve* gainsDb = plugin_.collectCurve())
            analyzer_->showCurve(kGainTrace, *gainsDb);
    });
}

void ObversoFilterEditor::buildChoices() {
    // Each list has as many positions as the parameter has names in parameters.h: two, three and
    // two. A new choice needs a position here too.
    constexpr gui::CPoint kOptions[] = {{54, 111}, {54, 141}};
    constexpr gui::CPoint kShapes[] = {{200, 101}, {200, 126}, {200, 150}};
    constexpr gui::CPoint kModes[] = {{54, 211}, {54, 235}};
    controls().radios(kOptions, kSwitch, parameter(kFilterOption));
    controls().radios(kShapes, kSwitch, parameter(kOutputShape));
    controls().radios(kModes, kSwitch, parameter(kManualMode));
    // A command, which the host need not record.
    controls().button({145, 210}, kClearButton, [this] { plugin_.setParameter(kClear, 1); });
}

void ObversoFilterEditor::buildLevelAndBand() {
    addSlider({386, 100}, {591, 80, 676, 94}, parameter(kAmount), 0, " %");
    addSlider({386, 158}, {591, 138, 676, 152}, parameter(kOutputGain), 1, " dB");
    addSlider({386, 215}, {591, 195, 676, 209}, parameter(kLowLimit), 0, " Hz");
    addSlider({386, 273}, {591, 253, 676, 267}, parameter(kHighLimit), 0, " Hz");
    buildResampleSwitch(kResample, {530, 304}, kSwitch, {370, 304, 495, 318});
}

void ObversoFilterEditor::buildAutoPanel() {
    // Copied into both lambdas, which are called long after this function has returned.
    const Value rate = parameter(kAdaptRate);
    // The parameter runs in thousandths of a decade, but the field shows and takes the rate
    // itself: a typed 0.01 becomes 1000 * log10(0.01) = -2000. Six decimals keep the slowest rate,
    // about 0.000015, from showing as 0.
    addSlider(
        {50, 273}, {258, 253, 343, 267}, rate, [rate] { return formatFixed(adaptRateOf(rate.get()), 6); },
        [rate](float typed) {
            // The slowest rate stands for anything below it, including what has no logarithm.
            enter(rate, 1000 * std::log10(std::max(typed, adaptRateOf(1))));
        });
    controls().toggle({287, 221}, kSwitch, parameter(kAdapt));
    controls().toggle({500, 137}, kSwitch, parameter(kAutoGain));
}

void ObversoFilterEditor::buildManualPanel() {
    controls().toggle({245, 221}, kSwitch, parameter(kRunAnalyzer));
    // Sent through the automated call, unlike Clear, so that the host can record it.
    controls().button({255, 260}, kBuildButton, [this] { plugin_.setParameterAutomated(kBuild, 1); });
}

void ObversoFilterEditor::addSlider(gui::CPoint origin, gui::CRect field, const Value& value, int decimals,
                                    const char* unit) {
    // The lambdas hold copies because the field keeps them. For `unit` only the pointer is copied,
    // so it must point to text that lasts, as a string literal does.
    addSlider(
        origin, field, value, [value, decimals, unit] { return formatSetting(value.setting(), decimals, unit); },
        [value](float typed) { enter(value, typed); });
}

void ObversoFilterEditor::addSlider(gui::CPoint origin, gui::CRect field, const Value& value,
                                    std::function<std::string()> text, std::function<void(float)> typed) {
    controls().slider(gui::CRect::at(origin, kSliderSize), kSlider, value);
    controls().field(field, std::move(text), std::move(typed));
}

} // namespace tessaron::obverso
