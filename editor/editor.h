// The base of the six editors. A derived class declares its controls in `build`, each time the window opens.
//
// Views belong to the user-interface thread. Whenever the host lets the editor idle, it takes the blocks that the
// audio thread has left for the analyzer and reads everything else from the plug-in.
#pragma once

#include "editor/analyzer_panel.h"
#include "editor/block_queue.h"
#include "editor/controls.h"

namespace tessaron {

class SpectrumAnalyzer;

/// A kind of settings file, as the file selector offers it.
struct FileKind {
    const char* name;
    const char* extension;
    const char* saveTitle;
    const char* loadTitle;
};

/// Parameters that follow one another in a plug-in's table.
struct ParameterRun {
    int32_t first;
    int32_t count;
};

class TesVSTEditor : public gui::AEffGUIEditor, public EditorLink {
public:
    bool open(void* parent) final;
    void close() final;

    bool isWatching() const final { return isOpen(); }
    void feedAnalyzer(const ChannelBlock& input, const ChannelBlock& output) final { blocks_.push(input, output); }
    bool copyInputSpectrum(std::span<float> levelsDb) const final;
    void clearAnalyzer() final { clearPending_ = true; }

protected:
    /// Every skin has it; it gives the window its size.
    static constexpr int kBackgroundBitmap = 101;

    TesVSTEditor(TesVSTPlugin& plugin, const gui::Skin& skin);

    /// Must add an analyzer panel.
    virtual void build() = 0;
    virtual int backgroundBitmap() const { return kBackgroundBitmap; }

    Controls& controls() { return *controls_; }
    Value parameter(int32_t index) const { return parameterValue(plugin_, index); }
    int32_t sampleRate() const { return static_cast<int32_t>(plugin_.getSampleRate()); }
    int32_t inputChannelCount() const { return plugin_.channelCount(); }

    SpectrumAnalyzer& buildAnalyzerPanel(const AnalyzerPanel& panel);
    /// The switch, and the label that shows the rate it leads to.
    void buildResampleSwitch(int32_t index, gui::CPoint origin, int bitmap, const gui::CRect& label,
                             gui::CColor labelBackground = gui::kBlack);

    /// The output's level meters: one across `rect` for a mono input, else one in each half.
    void buildLevelMeters(const gui::CRect& rect, const std::function<int32_t(int32_t channel)>& levelDb);

    // Both ask for a file and say in the window how it went.
    void saveDialog(const FileKind& kind, std::function<std::string()> text);
    /// `apply` takes the whole text, or nothing and answers false.
    void loadDialog(const FileKind& kind, std::function<bool(std::string_view)> apply);

    /// Keep the parameters as a file of one normalised value to a line.
    void saveParametersDialog(const FileKind& kind, ParameterRun run);
    /// A file that does not begin with as many finite numbers changes nothing. Values are held within 0..1.
    void loadParametersDialog(const FileKind& kind, ParameterRun run);

    /// One line along the window's lower edge, until the next.
    void showNotice(std::string text) { status_ = {std::move(text), false}; }
    void showProblem(std::string text) { status_ = {std::move(text), true}; }

private:
    struct Status {
        std::string text;
        bool isProblem = false;
    };

    void refresh() final;
    void buildStatusLine();
    void updateAnalyzer();
    void publishSpectrum(std::span<const float> levelsDb);
    void askForFile(const FileKind& kind, gui::FileRequest::Purpose purpose,
                    std::function<void(const std::filesystem::path&)> use);

    TesVSTPlugin& plugin_;
    const gui::Skin& skin_;
    /// Outlives the window, because a host may close that from inside a control's reaction.
    std::unique_ptr<Controls> controls_;
    SpectrumAnalyzer* analyzer_ = nullptr;
    Status status_;

    BlockQueue blocks_;
    std::atomic<bool> clearPending_{false};
    mutable std::mutex spectrumLock_; ///< held only to copy
    std::vector<float> inputSpectrum_;
};

} // namespace tessaron
