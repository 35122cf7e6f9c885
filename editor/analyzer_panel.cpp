// TesVSTEditor: the analyzer and the controls around it.
#include "editor/editor.h"

#include "editor/spectrum_analyzer.h"

namespace tessaron {
namespace {

constexpr gui::CColor kInputColour{255, 255, 105};
constexpr gui::CColor kOutputColour{64, 64, 255};
constexpr Range kAverageCount{.low = 1, .high = 9999, .rounding = Rounding::nearest};
constexpr int kZoomButtonPitch = 25;

/// Adds each group of controls, and keeps the analyzer in step with its parameters.
struct PanelBuilder {
    // The builder lives only while the panel is being built, but the reactions it registers run
    // later. They therefore capture the view, the plug-in and the values themselves, and must not
    // capture `this`.
    Controls& controls;
    TesVSTPlugin& plugin;
    SpectrumAnalyzer& analyzer;
    const AnalyzerPanel& panel;

    void addAverageMode(int32_t parameter) const {
        const Value mode = parameterValue(plugin, parameter);
        controls.menu(panel.layout.averageMenu, panel.bitmaps.menu, {"No Average", "Exponential", "Peak Hold"}, mode);
        // The mode is stored before the spectra are allocated, so that the allocation already
        // meets the new mode.
        controls.watch(mode.get, [&view = analyzer](float choice) {
            view.avgMode = SpectrumAnalyzer::averagingOf(choice);
            view.allocateSpectra();
        });
    }

    void addAverageCount() const {
        Value count = parameterValue(plugin, panel.parameters.averageCount);
        // Replaces the range in this copy of the value only. The field, the rocker and the refresh
        // below take their copies afterwards, so they share the limits of 1 to 9999 and the
        // rounding to whole numbers.
        count.range = [] { return kAverageCount; };
        controls.field(panel.layout.countField, count, 0, "");
        controls.rocker(panel.layout.rocker, panel.bitmaps.rocker,
                        [count](int step) { count.enter(count.setting() + static_cast<float>(step)); });
        // Hands the count over at each refresh without allocating the spectra, unlike a change of
        // mode or channel.
        controls.onRefresh([&view = analyzer, count] { view.avgCount = static_cast<int>(count.setting()); });
    }

    void addChannel() const {
        std::vector<std::string> entries{"Left Only", "Right Only", "Mix"};
        // A plug-in with one channel keeps only the first entry, "Left Only".
        if (plugin.channelCount() == 1)
            entries.resize(1);
        const Value channel = parameterValue(plugin, panel.parameters.channel);
        controls.menu(panel.layout.channelMenu, panel.bitmaps.menu, std::move(entries), channel);
        // The view is not told which channel was chosen; the change only makes it allocate its
        // spectra again.
        controls.watch(channel.get, [&view = analyzer](float) { view.allocateSpectra(); });
    }

    void addTraceSwitch(gui::CPoint origin, int bitmap, int32_t parameter, int trace) const {
        const Value shown = parameterValue(plugin, parameter);
        controls.toggle(origin, bitmap, shown);
        // The view follows the parameter and not the button, so a change that comes from elsewhere
        // also shows or hides the trace.
        controls.onRefresh([&view = analyzer, shown, trace] { view.setTraceVisible(trace, shown.isOn()); });
    }

    void addPeakSwitch(int32_t parameter) const {
        const Value tracked = parameterValue(plugin, parameter);
        controls.toggle(panel.layout.trackPeak, panel.bitmaps.trackPeak, tracked);
        controls.onRefresh([&view = analyzer, tracked] { view.setTrackPeak(tracked.isOn()); });
    }

    void addZoomButtons(int32_t zoomInCommand) const {
        const std::pair<int, void (SpectrumAnalyzer::*)()> buttons[] = {
            {panel.bitmaps.zoomIn, &SpectrumAnalyzer::zoomIn},
            {panel.bitmaps.zoomOut, &SpectrumAnalyzer::zoomOut},
            {panel.bitmaps.zoomReset, &SpectrumAnalyzer::resetZoom}};
        // The index picks the button's place, its zoom function and its command together, so the
        // table must keep the order of the three commands. The third button lies 50 pixels right
        // of the first and sends zoomInCommand + 2, the reset.
        for (int32_t i = 0; i < std::ssize(buttons); ++i) {
            controls.button(panel.layout.zoomIn + gui::CPoint{i * kZoomButtonPitch, 0}, buttons[i].first,
                            [&view = analyzer, &owner = plugin, zoom = buttons[i].second, command = zoomInCommand + i] {
                                (view.*zoom)();
                                owner.setParameter(command, 1);
                            });
        }
        // A new analyzer is not zoomed, whatever the last window left in the plug-in.
        plugin.setParameter(zoomInCommand + 2, 1);
    }
};

} // namespace

// Creates the analyzer, then the controls that steer it. It also sets analyzer_, which
// updateAnalyzer uses without a check, so the panel has to be built before the first update.
SpectrumAnalyzer& TesVSTEditor::buildAnalyzerPanel(const AnalyzerPanel& panel) {
    auto& view = controls().add<SpectrumAnalyzer>(panel.layout.view);
    analyzer_ = &view;
    view.showLabels = true;
    view.setBinCount(panel.binCount);
    view.setSampleRate(sampleRate());
    view.setTraceColour(SpectrumAnalyzer::kInputTrace, kInputColour);
    view.setTraceColour(SpectrumAnalyzer::kOutputTrace, kOutputColour);
    controls().watch([this] { return sampleRate(); },
                     [&view](int32_t rateHz) {
                         // The new rate is set first, so that the spectra are allocated for it.
                         view.setSampleRate(rateHz);
                         view.allocateSpectra();
                     });

    const PanelBuilder builder{controls(), plugin_, view, panel};
    const auto& [layout, bitmaps, parameters, binCount] = panel;
    if (parameters.averageMode)
        builder.addAverageMode(*parameters.averageMode);
    builder.addAverageCount();
    builder.addChannel();
    builder.addTraceSwitch(layout.showInput, bitmaps.showInput, parameters.showInput, SpectrumAnalyzer::kInputTrace);
    builder.addTraceSwitch(layout.showOutput, bitmaps.showOutput, parameters.showOutput,
                           SpectrumAnalyzer::kOutputTrace);
    if (parameters.trackPeak)
        builder.addPeakSwitch(*parameters.trackPeak);
    if (parameters.zoomIn)
        builder.addZoomButtons(*parameters.zoomIn);
    return view;
}

// Carries out a pending clear before it feeds the waiting blocks, since clearing afterwards would
// throw away what they had just added. The exchange takes the request and resets it in one step,
// so a request that arrives during the drain is kept for the next update.
void TesVSTEditor::updateAnalyzer() {
    if (clearPending_.exchange(false))
        analyzer_->allocateSpectra();
    blocks_.drain([this](const ChannelBlock& input, const ChannelBlock& output) { analyzer_->feed(input, output); });
    publishSpectrum(analyzer_->inputSpectrum());
}

// The copy under the lock lets copyInputSpectrum read from another thread without touching the
// analyzer itself.
void TesVSTEditor::publishSpectrum(std::span<const float> levelsDb) {
    const std::lock_guard lock(spectrumLock_);
    inputSpectrum_.assign(levelsDb.begin(), levelsDb.end());
}

// Returns false and leaves `levelsDb` as it was unless its size matches the published spectrum
// exactly.
bool TesVSTEditor::copyInputSpectrum(std::span<float> levelsDb) const {
    const std::lock_guard lock(spectrumLock_);
    if (levelsDb.size() != inputSpectrum_.size())
        return false;
    // Until the next update carries out the clear, the stored levels are still the old ones, so
    // silence is reported in their place.
    if (clearPending_)
        std::ranges::fill(levelsDb, SpectrumAnalyzer::kSilenceDb);
    else
        std::ranges::copy(inputSpectrum_, levelsDb.begin());
    return true;
}

} // namespace tessaron
