// tessaron-host: lists a built plug-in's parameters, renders an audio file through it, or shows its editor.
#include "host/command_line.h"
#include "host/editor_window.h"
#include "host/render.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

using Arguments = std::span<const std::string>;

constexpr const char* kUsage = R"(usage: tessaron-host <Plugin> [Name=value ...]                    lists the parameters
       tessaron-host <Plugin> <input> <output> [Name=value ...]   renders an audio file
       tessaron-host --editor <Plugin> [<input>]                  shows its window while audio loops silently
<Plugin> is a name such as TinelineHeadless, or a library's path. Values run from 0 to 1 and are set in order.
)";
// Differs from EXIT_FAILURE, so that scripts can tell a wrong call from a failed one.
constexpr int kUsageStatus = 2;

// The handler does nothing but set this flag. The render callback and the editor loop poll it.
volatile std::sig_atomic_t interrupted = 0;

/// Lets the render unwind, so that its unfinished file is removed.
void catchInterruptions() {
    // A signal that was ignored at the start, as SIGHUP is under nohup, is set back to ignored.
    // Catching SIGPIPE and SIGXFSZ turns them into failed writes in place of sudden death.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ})
        if (std::signal(signal, [](int) { interrupted = 1; }) == SIG_IGN)
            std::signal(signal, SIG_IGN);
}

/// One line that counts up, for files of a minute and more.
class Progress {
public:
    // The division is in whole seconds, so 59.9 seconds do not count as long.
    explicit Progress(const SF_INFO& file) : frames_(file.frames), isLong_(file.frames / file.samplerate >= 60) {}
    Progress(const Progress&) = delete;
    // Ends the line only if one was begun, so that the next message starts on a fresh one.
    ~Progress() { std::cerr << (shownPercent_ > 0 ? "\n" : ""); }

    void show(int64_t framesDone) {
        // Rounds down to a multiple of the step: 1000000 of 2646000 frames is 37, shown as 37 on a
        // terminal and as 25 elsewhere. An empty file is never long, so there is no division by
        // zero.
        const int64_t percent = isLong_ ? 100 * framesDone / frames_ / step_ * step_ : 0;
        if (percent > shownPercent_)
            std::cerr << "\rRendering: " << percent << " %";
        shownPercent_ = percent;
    }

private:
    int64_t frames_;
    bool isLong_;
    // A log gets at most four updates, at 25, 50, 75 and 100.
    int64_t step_ = isatty(STDERR_FILENO) != 0 ? 1 : 25;
    int64_t shownPercent_ = 0;
};

void applySettings(host::HostedPlugin& plugin, Arguments settings) {
    for (const std::string& setting : settings)
        host::applySetting(plugin, setting);
}

void listParameters(const std::string& pluginName, Arguments settings) {
    host::HostedPlugin plugin(host::findLibrary(pluginName));
    applySettings(plugin, settings);
    host::printParameters(plugin);
}

void renderWithProgress(host::HostedPlugin& plugin, host::AudioReader& input, host::AudioWriter& output) {
    // Lives only in this function, so its line ends before the caller warns of clipping or `main`
    // reports an error.
    Progress progress(input.info());
    host::render(plugin, input, output, [&](int64_t framesDone) {
        // Thrown here rather than in the handler, so that the destructors run and the temporary
        // file is removed.
        if (interrupted != 0)
            throw std::runtime_error("interrupted");
        progress.show(framesDone);
    });
}

void renderFile(const std::string& pluginName, const std::string& from, const std::string& to, Arguments settings) {
    host::HostedPlugin plugin(host::findLibrary(pluginName));
    host::AudioReader input(from);
    host::prepareFor(plugin, input.info());
    // Settings come before the writer, so a misspelt one fails before any output file is created.
    applySettings(plugin, settings);

    // Must precede the writer: a signal that struck between the two would otherwise leave its
    // temporary file behind.
    catchInterruptions();
    host::AudioWriter output(to, input.info());
    renderWithProgress(plugin, input, output);
    output.finish();
    if (output.clippedCount() > 0)
        std::cerr << "tessaron-host: warning: " << output.clippedCount() << " samples were clipped at full scale\n";
}

void showWindow(const std::string& pluginName, Arguments file) {
    host::HostedPlugin plugin(host::findLibrary(pluginName));
    catchInterruptions();
    // The temporary loop lives until `showEditor` returns, by which time the audio thread has been
    // joined.
    host::showEditor(plugin, file.empty() ? host::generateLoop() : host::readLoop(file[0]),
                     [] { return interrupted == 0; });
}

/// A file whose name has an equals sign in it is given with its folder.
bool isSetting(const std::string& word) { return word.find('=') < word.find('/'); }

/// False if the arguments fit no command.
bool runCommand(Arguments arguments) {
    if (arguments.size() >= 2 && arguments.size() <= 3 && arguments[0] == "--editor") {
        showWindow(arguments[1], arguments.subspan(2));
        return true;
    }
    if (arguments.empty() || arguments[0].starts_with('-'))
        return false;
    // With no further words this holds too, so a plug-in's name alone lists its parameters.
    // "Mix=0.5" is a setting, while "in.wav" and "./a=b.wav" are files.
    if (std::ranges::all_of(arguments.subspan(1), isSetting))
        listParameters(arguments[0], arguments.subspan(1));
    else if (arguments.size() >= 3 && !isSetting(arguments[2]))
        renderFile(arguments[0], arguments[1], arguments[2], arguments.subspan(3));
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Commands have unwound by the time an error is caught below, so unfinished output is
        // already gone.
        if (runCommand(std::vector<std::string>(argv + 1, argv + argc)))
            return EXIT_SUCCESS;
        std::cerr << kUsage;
        return kUsageStatus;
    } catch (const std::exception& error) {
        std::cerr << "tessaron-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
