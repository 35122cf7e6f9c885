/*
 * Carries one file request at a time from `run` to its completion. `run` only stores the request;
 * the next `idle` puts it to the host, and if the host has no selector, opens the system's dialog,
 * which later calls of `idle` poll. A set `completion_` marks a request as unanswered, and
 * `cancel` empties it.
 */
#include "platform/gui/file_selector.h"

#include <array>
#include <utility>

namespace gui {
namespace {

template <size_t size>
void setText(char (&field)[size], std::string_view text) {
    vst::copyText(field, text, size - 1);
}

vst::VstFileType fileTypeOf(const FileRequest& request) {
    vst::VstFileType type{};
    setText(type.name, request.typeName);
    setText(type.macType, "." + request.extension);
    setText(type.dosType, request.extension);
    setText(type.unixType, request.extension);
    return type;
}

} // namespace

void CFileSelector::run(FileRequest request, Completion completion) {
    // After a cancel from within the host's selector `completion_` is empty, but the old call
    // still runs; a request accepted now would receive its answer.
    if (completion_ || hostIsAsking_)
        return;
    waiting_ = std::move(request);
    completion_ = std::move(completion);
}

void CFileSelector::cancel() {
    waiting_.reset();
    completion_ = nullptr;
    dialog_.reset();
}

void CFileSelector::idle() {
    std::optional<FileChoice> choice;
    // The request is taken out first, so an `idle` from within the host's selector finds nothing
    // to start.
    if (const auto request = std::exchange(waiting_, std::nullopt))
        choice = start(*request);
    else if (dialog_)
        choice = dialog_->poll();

    if (choice && completion_) {
        const Completion completion = std::move(completion_);
        // Clears the state before the call, so that the completion can `run` the next request.
        cancel();
        completion(*choice);
    }
}

std::optional<FileChoice> CFileSelector::start(const FileRequest& request) {
    // A host's selector is modal: the host may idle, or close the window, before it returns.
    hostIsAsking_ = true;
    std::optional<FileChoice> choice = askHost(request);
    hostIsAsking_ = false;
    // Without a completion the request was cancelled while the host was asking, so no dialog may
    // follow.
    if (choice || !completion_)
        return choice;

    dialog_ = FileDialog::open(request);
    if (!dialog_)
        return FileChoice{FileChoice::Outcome::noSelector};
    return std::nullopt;
}

std::optional<FileChoice> CFileSelector::askHost(const FileRequest& request) {
    vst::VstFileType type = fileTypeOf(request);
    // Appending an empty name ends the folder with a separator; an empty folder stays empty.
    std::string folder = (request.folder / "").string();
    std::array<char, 1024> path{};
    vst::VstFileSelect select{
        .command = request.purpose == FileRequest::Purpose::save ? vst::kVstFileSave : vst::kVstFileLoad,
        .type = vst::kVstFileType,
        .fileTypeCount = 1,
        .fileTypes = &type,
        .initialPath = folder.data(),
        .returnPath = path.data(),
        .returnPathSize = static_cast<int32_t>(path.size()),
    };
    setText(select.title, request.title);

    // A refusal by a host that claims to have a selector counts as cancelled. Nullopt means there
    // is none, and makes `start` try the dialog.
    if (!effect_.openFileSelector(&select))
        return effect_.canHostDo("openFileSelector") ? std::optional(FileChoice{}) : std::nullopt;

    path.back() = '\0';
    FileChoice choice;
    // Reads the pointer from `select`, as the host may have replaced it, and copies the text
    // before the selector is closed.
    if (select.returnPath != nullptr && select.returnPath[0] != '\0')
        choice = {FileChoice::Outcome::chosen, select.returnPath};
    effect_.closeFileSelector(&select);
    return choice;
}

} // namespace gui
