/*
 * Puts the equaliser's controls on its skin and connects them to the plugin. One set of sliders
 * serves all bands: the radio buttons change selectedBand_, and bandParameter turns that into the
 * parameter to read or write. The response curves are not pushed by the plugin; a watch on the
 * settings behind them fetches new traces. Callbacks hold this editor and the analyzer by
 * reference, so both must outlive the controls.
 */
#include "plugins/tunevo/editor.h"

#include "editor/spectrum_analyzer.h"
#include "skins/tunevo.h"

namespace tessaron::tunevo {
namespace {

// Numbers of the skin's pictures. Names without a value count on from the one before, so an
// insertion shifts those after it up to kVerticalTrack, which is set apart at 117.
enum Bitmap {
    kMenu = 104,
    kPeakSwitch,
    kInputSwitch,
    kOutputSwitch,
    kRocker,
    kZoomReset,
    kZoomInButton,
    kZoomOutButton,
    kSwitch,
    kTrack,
    kHandle,
    kVerticalHandle,
    kVerticalTrack = 117,
    kLoad,
    kReset,
    kSave,
};

// The bitmaps go by position, not in the order of the enum: the input switch comes before the peak
// switch here.
constexpr AnalyzerPanel kAnalyzer{
    .layout = AnalyzerLayout::at({13, 332}),
    .bitmaps = {kMenu, kRocker, kInputSwitch, kOutputSwitch, kPeakSwitch, kZoomInButton, kZoomOutButton, kZoomReset},
    .parameters = AnalyzerParameters::from(kAverageMode, kZoomIn)};

constexpr FileKind kSettingsFile{"Tunevox Settings", "tvq", "Save EQ Settings...", "Load EQ Settings..."};
constexpr ParameterRun kAllParameters{0, kParameterCount};

constexpr int kAllBandsTrace = 2;
constexpr int kActiveBandsTrace = 3;
constexpr gui::CColor kAllBandsColour{185, 125, 39};
constexpr float kFloorDb = -80;
constexpr float kTopDb = 30;

constexpr SliderLook kBandSlider{kHandle, kTrack, gui::CSlider::ZeroAt::right};
// Maps a band to a radio position and back: band 3 is 3/7, or 0.4286, and rounding to the nearest
// recovers 3 in spite of float error.
constexpr Range kBandChoice{.high = kBandCount - 1, .rounding = Rounding::nearest};

} // namespace

TunevoEditor::TunevoEditor(TunevoVST& plugin) : TesVSTEditor(plugin, skins::tunevo), plugin_(plugin) {}

void TunevoEditor::build() {
    // The analyzer comes first because the refresh callback and followCurves both need it.
    SpectrumAnalyzer& analyzer = buildAnalyzerPanel(kAnalyzer);
    analyzer.setLevelRange(kFloorDb, kTopDb);
    analyzer.setTraceColour(kAllBandsTrace, kAllBandsColour);
    analyzer.setTraceColour(kActiveBandsTrace, gui::kGreen);
    // The curve of the active bands is switched on once and stays on, while that of all bands is
    // tied to kShowInactive at each refresh.
    analyzer.setTraceVisible(kActiveBandsTrace, true);
    // Off, the curve of all bands lies below the plot, where it would only underline the frame.
    controls().onRefresh([this, &analyzer] { analyzer.setTraceVisible(kAllBandsTrace, plugin_.isOn(kShowInactive)); });
    followCurves(analyzer);

    buildBandChoice();
    buildBandControls();
    buildOutput();
    buildCommands();
    buildResampleSwitch(kResample, {580, 298}, kSwitch, {441, 298, 566, 313});
}

void TunevoEditor::buildBandChoice() {
    std::array<gui::CPoint, kBandCount> origins;
    for (int band = 0; band < kBandCount; ++band)
        origins[band] = {band < 4 ? 51 : 139, 104 + 22 * (band % 4)};
    // The choice lives in the editor alone. Selecting a band changes no plugin parameter, only
    // which ones the band controls address.
    controls().radios(origins, kSwitch,
                      {.get = [this] { return kBandChoice.normalized(static_cast<float>(selectedBand_)); },
                       .set = [this](float choice) { selectedBand_ = kBandChoice.integer(choice); },
                       .range = [] { return kBandChoice; }});
}

void TunevoEditor::buildBandControls() {
    // Built once, not once per band: each Value looks up the selected band itself, so these
    // controls need no rebuilding when the selection changes.
    controls().sliderWithField(SliderPlace::horizontalAt({298, 102}), kBandSlider, bandParameter(kFrequency), 0, " Hz");
    controls().sliderWithField(SliderPlace::horizontalAt({298, 159}), kBandSlider, bandParameter(kWidth), 3, "");
    controls().sliderWithField(SliderPlace::horizontalAt({298, 216}), kBandSlider, bandParameter(kBoost), 1, " dB");
    controls().toggle({287, 263}, kSwitch, bandParameter(kActive));
}

void TunevoEditor::buildOutput() {
    controls().sliderWithField({{628, 102, 647, 242}, {638, 251, 685, 265}},
                               {kVerticalHandle, kVerticalTrack, gui::CSlider::ZeroAt::bottom}, parameter(kOutputGain),
                               1, " dB");
    // The meters ask for a level through this callback, one channel at a time.
    buildLevelMeters({653, 101, 673, 241}, [this](int32_t channel) { return plugin_.levelDb(channel); });
}

void TunevoEditor::buildCommands() {
    controls().toggle({139, 227}, kSwitch, parameter(kShowInactive));
    // Resetting is itself a parameter, and setting it to 1 triggers it, so the button needs no
    // separate call into the plugin.
    controls().button({23, 225}, kReset, [this] { plugin_.setParameter(kResetBands, 1); });
    controls().button({23, 293}, kSave, [this] { saveParametersDialog(kSettingsFile, kAllParameters); });
    // The resample switch comes first, so that the bands' frequencies are read at the rate they were saved at.
    controls().button({114, 293}, kLoad, [this] { loadParametersDialog(kSettingsFile, kAllParameters); });
}

// Whatever changes the curves changes one of these.
void TunevoEditor::followCurves(SpectrumAnalyzer& analyzer) {
    const auto curveSettings = [this] {
        // The zoom level belongs here because a curve has one point per analyzer bin, and the
        // number of bins depends on it.
        std::vector<float> settings{static_cast<float>(plugin_.zoomLevel()), plugin_.getSampleRate()};
        // Relies on the enum's order: a setting that shapes the curves must lie between kFrequency
        // and kShowInactive, or its changes would go unnoticed here.
        for (int32_t index = kFrequency; index <= kShowInactive; ++index)
            settings.push_back(plugin_.getParameter(index));
        return settings;
    };
    // The vector serves only to detect a change, so the callback ignores it and takes both curves
    // from one call of traces, which keeps them consistent with each other.
    controls().watch(curveSettings, [this, &analyzer](const std::vector<float>&) {
        const TunevoVST::Traces traces = plugin_.traces();
        analyzer.showCurve(kAllBandsTrace, traces.totalDb);
        analyzer.showCurve(kActiveBandsTrace, traces.activeDb);
    });
}

Value TunevoEditor::bandParameter(int32_t first) {
    // The lambda reads selectedBand_ when the index is needed, not when the control is built. It
    // relies on each kind of setting filling consecutive indices, one per band: the boost of band
    // 3 is kBoost + 3.
    return parameterValue(plugin_, [this, first] { return first + selectedBand_; });
}

} // namespace tessaron::tunevo
