// The file dialog on Linux: zenity or kdialog, started without a shell and read through a pipe.
#include "platform/gui/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <vector>

namespace gui {
namespace {

using Command = std::vector<std::string>;

// Lists the commands in the order `open` tries them.
std::array<Command, 2> commandsFor(const FileRequest& request) {
    const bool saving = request.purpose == FileRequest::Purpose::save;
    const std::string pattern = "*." + request.extension;
    // An absolute path cannot be taken for an option.
    std::error_code ignored;
    // Joining an empty name leaves a slash at the end, which marks the path as a folder.
    const std::string start =
        std::filesystem::absolute(request.folder, ignored) / (saving ? "Untitled." + request.extension : "");

    Command zenity{"zenity",
                   "--file-selection",
                   "--title=" + request.title,
                   "--filename=" + start,
                   "--file-filter=" + request.typeName + " | " + pattern,
                   "--file-filter=All files | *"};
    if (saving)
        zenity.insert(zenity.end(), {"--save", "--confirm-overwrite"});
    const Command kdialog{"kdialog", "--title=" + request.title, saving ? "--getsavefilename" : "--getopenfilename",
                          start, request.typeName + " (" + pattern + ")"};
    return {zenity, kdialog};
}

/// The process writes to `output` and inherits no other file of the host's. 0 when it cannot be started.
pid_t spawn(Command command, int output) {
    // The pointers refer to the strings of `command`, a copy that lives until the call below has
    // returned.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy made here does not inherit close-on-exec, so it survives into the new program. It
    // must precede the closing of the higher descriptors, which include `output`.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? process : 0;
}

// Owns the child process and the reading end of its pipe. `poll` returns at once, with nothing
// until the child has ended.
class DialogProcess final : public FileDialog {
public:
    DialogProcess(pid_t process, int output) : process_(process), output_(output) {}

    ~DialogProcess() override {
        // A child already waited for must not be killed, as its number may have passed to another
        // process. Otherwise the wait after the kill keeps it from staying a zombie.
        if (!hasEnded()) {
            kill(process_, SIGKILL);
            while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        close(output_);
    }

    std::optional<FileChoice> poll() override {
        // Asking before reading matters: whatever a finished child wrote is then in the pipe,
        // while the reverse order could miss its last output. Reading on every call also keeps a
        // full pipe from blocking the child.
        const bool ended = hasEnded();
        readOutput();
        if (!ended)
            return std::nullopt;

        constexpr int kCancelled = 1;
        // A signal or an exit code above 1 counts as having no selector; 1 is a cancellation, and
        // 0 needs a path in the output.
        if (!WIFEXITED(status_) || WEXITSTATUS(status_) > kCancelled)
            return FileChoice{FileChoice::Outcome::noSelector};
        if (answer_.ends_with('\n'))
            answer_.pop_back();
        if (WEXITSTATUS(status_) == kCancelled || answer_.empty())
            return FileChoice{FileChoice::Outcome::cancelled};
        return FileChoice{FileChoice::Outcome::chosen, answer_};
    }

private:
    // In a host that reaps all children itself the wait fails, and the output alone decides.
    bool hasEnded() {
        // The wait gives 0 while the child runs. `ended_` prevents a second wait once it has been
        // collected, and after a failed wait `status_` stays 0, which reads as a normal exit.
        ended_ = ended_ || waitpid(process_, &status_, WNOHANG) != 0;
        return ended_;
    }

    void readOutput() {
        std::array<char, 1024> buffer{};
        // The pipe does not block, so the loop stops when it is empty for now as well as at its
        // end.
        for (ssize_t count = 0; (count = read(output_, buffer.data(), buffer.size())) > 0;)
            answer_.append(buffer.data(), count);
    }

    pid_t process_;
    int output_;
    int status_ = 0;
    bool ended_ = false;
    std::string answer_;
};

} // namespace

std::unique_ptr<FileDialog> FileDialog::open(const FileRequest& request) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    const auto [readEnd, writeEnd] = ends;

    pid_t process = 0;
    // The first command that starts wins, and the rest are skipped.
    for (const Command& command : commandsFor(request))
        process = process != 0 ? process : spawn(command, writeEnd);
    close(writeEnd);
    if (process != 0)
        return std::make_unique<DialogProcess>(process, readEnd);
    close(readEnd);
    return nullptr;
}

} // namespace gui
