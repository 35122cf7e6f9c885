/*
 * Lays out Hushwell's window and binds its controls to the plug-in's parameters. The build method
 * places what both modes share and registers two pages with opposite conditions on the mode, so
 * the slider area belongs to either the basic or the advanced panel. Label texts and page
 * conditions are lambdas that look up the current state, so they can follow the mode and the
 * sample rate. The Clear and shape buttons act by setting an index of the plug-in to 1.
 */
#include "plugins/hushwell/editor.h"

#include "editor/spectrum_analyzer.h"
#include "framework/number_text.h"
#include "skins/hushwell.h"

namespace tessaron::hushwell {
namespace {

// Entries without a number count on from the one before, so inserting one shifts those after it up
// to the next explicit value.
enum Bitmap {
    kFullAttenuationButton = 102,
    kNormalizeButton,
    kLoad,
    kSave,
    kNoAttenuationButton,
    kMenu = 109,
    kSwitch = 111,
    kPeakSwitch,
    kInputSwitch,
    kOutputSwitch,
    kHandle,
    kMirrorHandle,
    kTrack,
    kZoomReset,
    kZoomInButton,
    kZoomOutButton,
    kModeMenu,
    kClearButton,
    kRocker,
    kOnePercentMoreButton,
    kOnePercentLessButton,
};

constexpr AnalyzerPanel kAnalyzer{
    .layout = AnalyzerLayout::at({13, 283}),
    .bitmaps = {kMenu, kRocker, kInputSwitch, kOutputSwitch, kPeakSwitch, kZoomInButton, kZoomOutButton, kZoomReset},
    .parameters = AnalyzerParameters::from(kAverageMode, kZoomIn)};

constexpr FileKind kShapeFile{"Hushwell Settings", "hwq", "Save Slider Shape...", "Load Slider Shape..."};
// A shape file covers the twenty bands alone, without the master amount, the mode or the output
// gain.
constexpr ParameterRun kShape{kFirstBand, kBandCount};

constexpr int kBandPitch = 26;
constexpr SliderLook kBandSlider{kHandle, kTrack, gui::CSlider::ZeroAt::bottom};
constexpr gui::TextStyle kBandText{
    .colour = gui::kBlack, .align = gui::Align::centre, .font = gui::kNormalFontVerySmall};
constexpr gui::CColor kBandTextBackground{180, 180, 180};
constexpr gui::TextStyle kHint{.colour = {154, 167, 184}};

gui::CRect bandSlider(int band) { return {96 + kBandPitch * band, 86, 115 + kBandPitch * band, 226}; }
// One pixel remains between neighbours: band 0 spans 93 to 118 and band 1 starts at 119. The label
// shares its centre with the slider from bandSlider.
gui::CRect bandLabel(int band, int top) { return {93 + kBandPitch * band, top, 118 + kBandPitch * band, top + 14}; }

// Exactly 1000 is still written in full. At a rate of 48000 Hz the first two band centres, 600 and
// 1800, read 600 and 1.8K.
std::string frequencyText(int32_t hz) { return hz > 1000 ? formatFixed(hz / 1000.0, 1) + "K" : std::to_string(hz); }

} // namespace

HushwellEditor::HushwellEditor(HushwellVST& plugin) : TesVSTEditor(plugin, skins::hushwell), plugin_(plugin) {}

void HushwellEditor::build() {
    buildAnalyzerPanel(kAnalyzer);
    controls().menu({10, 83}, kModeMenu, {" N. Reducer", " Hushwell"}, parameter(kMode), gui::Align::left);
    buildBandLabels();
    controls().page([this] { return !isAdvanced(); }, [this] { buildBasicPanel(); });
    controls().page([this] { return isAdvanced(); }, [this] { buildAdvancedPanel(); });
    buildOutput();
    controls().button({228, 247}, kClearButton, [this] { plugin_.setParameter(kClear, 1); });
    buildResampleSwitch(kResample, {465, 249}, kSwitch, {328, 249, 453, 264});
}

void HushwellEditor::buildBandLabels() {
    for (int band = 0; band < kBandCount; ++band) {
        controls().label(bandLabel(band, 230), kBandText, kBandTextBackground,
                         [this, band] { return frequencyText(bandCentreHz(band, sampleRate())); });
        // In basic mode all twenty labels show the master amount, matching the mirrored sliders.
        controls().label(bandLabel(band, 70), kBandText, kBandTextBackground, [this, band] {
            return formatSetting(plugin_.setting(isAdvanced() ? kFirstBand + band : kMasterAttenuation), 0, "%");
        });
    }
}

void HushwellEditor::buildBasicPanel() {
    controls().slider(bandSlider(0), kBandSlider, parameter(kMasterAttenuation));
    Value mirror = parameter(kMasterAttenuation);
    // Only this copy loses its setters, so the first slider still works. With them in place,
    // dragging any mirror would move the master amount.
    mirror.set = [](float) {};
    mirror.hold = [](bool) {};
    for (int band = 1; band < kBandCount; ++band)
        controls().slider(bandSlider(band), {kMirrorHandle, kTrack, gui::CSlider::ZeroAt::bottom}, mirror);

    const char* lines[] = {"The first slider", "reduces every", "band alike.", "Pick Hushwell", "to shape them."};
    // The lambda keeps the pointer to the literal, which outlives the local array of lines.
    for (int line = 0; line < std::ssize(lines); ++line)
        controls().label({10, 112 + 16 * line, 92, 126 + 16 * line}, kHint, std::nullopt,
                         [text = lines[line]] { return text; });
}

void HushwellEditor::buildAdvancedPanel() {
    for (int band = 0; band < kBandCount; ++band)
        controls().slider(bandSlider(band), kBandSlider, parameter(kFirstBand + band));

    // Listed from top to bottom, 24 pixels apart from 112 down. The indices lie beyond the
    // parameters and are carried out by HushwellVST::runCommand.
    const std::pair<int, Command> commands[] = {{kNoAttenuationButton, kNoAttenuation},
                                                {kNormalizeButton, kNormalize},
                                                {kFullAttenuationButton, kFullAttenuation},
                                                {kOnePercentLessButton, kOnePercentLess},
                                                {kOnePercentMoreButton, kOnePercentMore}};
    // The command is copied into the lambda, because the table is gone by the time a button is
    // pressed.
    for (int row = 0; row < std::ssize(commands); ++row)
        controls().button({10, 112 + 24 * row}, commands[row].first,
                          [this, command = commands[row].second] { plugin_.setParameter(command, 1); });

    controls().button({47, 247}, kSave, [this] { saveParametersDialog(kShapeFile, kShape); });
    controls().button({138, 247}, kLoad, [this] { loadParametersDialog(kShapeFile, kShape); });
}

void HushwellEditor::buildOutput() {
    controls().sliderWithField({{635, 86, 654, 226}, {653, 238, 700, 252}}, kBandSlider, parameter(kOutputGain), 1,
                               " dB");
    // The levels are taken from the processed output, so they include the output gain set beside
    // them.
    buildLevelMeters({660, 85, 680, 225}, [this](int32_t channel) { return plugin_.levelDb(channel); });
}

} // namespace tessaron::hushwell
