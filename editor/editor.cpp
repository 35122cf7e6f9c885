/*
 * Opens and closes an editor's window, builds the parts that editors have in common and runs the
 * dialogs that save and load settings. Opening makes fresh controls, lets the derived class
 * declare its own, adds the status line and then reads the values in. A dialog goes through
 * askForFile, which hands the chosen path to the save or load step. The outcome is stored in
 * status_, and the status line shows it at the next refresh.
 */
#include "editor/editor.h"

#include "editor/bargraph.h"
#include "framework/number_text.h"
#include "framework/text_file.h"

namespace tessaron {
namespace {

constexpr gui::CColor kNoticeColour{170, 182, 198};
constexpr gui::CColor kProblemColour{255, 120, 110};

std::string quotedName(const std::filesystem::path& file) {
    const std::u8string name = file.filename().u8string();
    return '"' + std::string(name.begin(), name.end()) + '"';
}

} // namespace

TesVSTEditor::TesVSTEditor(TesVSTPlugin& plugin, const gui::Skin& skin)
    : AEffGUIEditor(plugin, skin.size(kBackgroundBitmap)), plugin_(plugin), skin_(skin) {}

bool TesVSTEditor::open(void* parent) {
    if (!AEffGUIEditor::open(parent))
        return false;
    // Throws away the blocks left in the queue, so that the new window does not begin with sound
    // from before it opened.
    blocks_.drain([](const ChannelBlock&, const ChannelBlock&) {});
    status_ = {};
    try {
        controls_ = std::make_unique<Controls>(frame(), skin_);
        controls().background([this] { return backgroundBitmap(); });
        build();
        buildStatusLine();
        refresh();
    } catch (...) {
        // Without this a failed build would leave a half-built window open; the exception then
        // goes on to the caller.
        close();
        throw;
    }
    return true;
}

void TesVSTEditor::close() {
    AEffGUIEditor::close();
    analyzer_ = nullptr;
    publishSpectrum({});
}

void TesVSTEditor::refresh() {
    controls().refresh();
    updateAnalyzer();
}

void TesVSTEditor::buildResampleSwitch(int32_t index, gui::CPoint origin, int bitmap, const gui::CRect& label,
                                       gui::CColor labelBackground) {
    // The range is replaced in a local copy, so other controls of the same parameter keep theirs.
    Value resampling = parameter(index);
    resampling.range = [] { return kOnFromHalf; };
    controls().toggle(origin, bitmap, resampling);
    controls().label(label, {.colour = gui::kGreen}, labelBackground,
                     [this] { return "Sample Rate: " + std::to_string(sampleRate()) + "Hz"; });
}

// The width is divided by the number of meters, so the plug-in must have at least one input
// channel. Widths are whole pixels: a rect 25 wide gives two meters of 12 and leaves one column
// free.
void TesVSTEditor::buildLevelMeters(const gui::CRect& rect, const std::function<int32_t(int32_t)>& levelDb) {
    const int32_t meters = std::min(inputChannelCount(), 2);
    const int width = rect.width() / meters;
    for (int32_t channel = 0; channel < meters; ++channel) {
        auto& meter =
            controls().add<Bargraph>(gui::CRect::at({rect.left + channel * width, rect.top}, {width, rect.height()}));
        meter.markerOn = false;
        controls().onRefresh([&meter, levelDb, channel] { meter.setLevel(static_cast<float>(levelDb(channel))); });
    }
}

void TesVSTEditor::buildStatusLine() {
    const gui::CRect window = frame().rect();
    auto& line = controls().label({10, window.bottom - 21, window.right - 10, window.bottom - 4}, {}, std::nullopt,
                                  [this] { return status_.text; });
    controls().onRefresh([this, &line] { line.setFontColor(status_.isProblem ? kProblemColour : kNoticeColour); });
}

// The text is made after a file has been chosen, so it holds the settings of that moment, and a
// cancelled dialog never asks for it.
void TesVSTEditor::saveDialog(const FileKind& kind, std::function<std::string()> text) {
    askForFile(kind, gui::FileRequest::Purpose::save, [this, text = std::move(text)](const auto& file) {
        if (writeTextFile(file, text()))
            showNotice("Saved " + quotedName(file) + ".");
        else
            showProblem("Could not save " + quotedName(file) + ".");
    });
}

// `apply` must leave everything untouched when it answers false, because the message then says so.
void TesVSTEditor::loadDialog(const FileKind& kind, std::function<bool(std::string_view)> apply) {
    askForFile(kind, gui::FileRequest::Purpose::load, [this, apply = std::move(apply)](const auto& file) {
        const std::optional<std::string> text = readTextFile(file);
        if (!text)
            showProblem("Could not read " + quotedName(file) + ". Nothing was changed.");
        else if (!apply(*text))
            showProblem(quotedName(file) + " is damaged or of another kind. Nothing was changed.");
        else
            showNotice("Loaded " + quotedName(file) + ".");
    });
}

void TesVSTEditor::saveParametersDialog(const FileKind& kind, ParameterRun run) {
    saveDialog(kind, [this, run] {
        std::vector<float> values(run.count);
        for (int32_t i = 0; i < run.count; ++i)
            values[i] = plugin_.getParameter(run.first + i);
        return formatNumberLines(values);
    });
}

void TesVSTEditor::loadParametersDialog(const FileKind& kind, ParameterRun run) {
    loadDialog(kind, [this, run](std::string_view text) {
        // The whole run is parsed before the first parameter is set, so a file with 9 numbers for
        // a run of 10 leaves the plug-in as it was.
        const std::optional<std::vector<float>> values = parseNumbers(text, run.count);
        if (!values)
            return false;
        for (int32_t i = 0; i < run.count; ++i)
            plugin_.setParameterAutomated(run.first + i, std::clamp((*values)[i], 0.0f, 1.0f));
        return true;
    });
}

void TesVSTEditor::askForFile(const FileKind& kind, gui::FileRequest::Purpose purpose,
                              std::function<void(const std::filesystem::path&)> use) {
    // A folder that cannot be made does not stop the dialog: this overload reports through the
    // code instead of throwing.
    std::error_code ignored;
    std::filesystem::create_directories(settingsFolder(), ignored);
    const char* title = purpose == gui::FileRequest::Purpose::save ? kind.saveTitle : kind.loadTitle;
    fileSelector().run({purpose, title, settingsFolder(), kind.name, kind.extension},
                       [this, use = std::move(use)](const gui::FileChoice& choice) {
                           // Outcomes other than these two leave the status line as it was.
                           if (choice.outcome == gui::FileChoice::Outcome::chosen)
                               use(choice.path);
                           else if (choice.outcome == gui::FileChoice::Outcome::noSelector)
                               showProblem("This host has no file selector. Install zenity or kdialog to get one.");
                       });
}

} // namespace tessaron
