// Asks the user for a file: through the host's selector, else through the system's dialog. [UI thread]
#pragma once

#include "platform/gui/file_dialog.h"
#include "platform/vst/audio_effect.h"

#include <functional>

namespace gui {

class CFileSelector {
public:
    using Completion = std::function<void(const FileChoice&)>;

    explicit CFileSelector(vst::AudioEffectX& effect) : effect_(effect) {}

    /// Returns at once; a later `idle` calls `completion`. Ignored while an earlier request is unanswered.
    void run(FileRequest request, Completion completion);
    /// Drops the unanswered request without calling its completion.
    void cancel();
    void idle();

private:
    std::optional<FileChoice> start(const FileRequest& request);
    std::optional<FileChoice> askHost(const FileRequest& request);

    vst::AudioEffectX& effect_;
    std::optional<FileRequest> waiting_;
    Completion completion_;
    std::unique_ptr<FileDialog> dialog_;
    bool hostIsAsking_ = false;
};

} // namespace gui
