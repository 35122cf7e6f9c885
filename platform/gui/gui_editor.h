// A plug-in's editor made of views. A derived class fills `frame()` after this class's `open` has succeeded.
// Everything but `isOpen` runs on the user-interface thread.
#pragma once

#include "platform/gui/file_selector.h"
#include "platform/gui/frame.h"

#include <atomic>

namespace gui {

class AEffGUIEditor : public vst::AEffEditor {
public:
    AEffGUIEditor(vst::AudioEffectX& effect, CSize size);

    bool getRect(vst::ERect** rect) override;
    /// Closes first if it is open. False, and closed, without a display or a parent.
    bool open(void* parent) override;
    /// Removes all views and drops an unanswered file request.
    void close() override;
    bool isOpen() const override { return open_; } // [any thread]
    /// Handles the input, calls `refresh` and paints what has changed.
    void idle() override;
    bool onKeyDown(const vst::VstKeyCode& code) override;

protected:
    /// Brings the views up to date; called by `idle` while the window is open.
    virtual void refresh() {}

    /// Only while the window is open.
    CFrame& frame() { return *frame_; }
    CFileSelector& fileSelector() { return fileSelector_; }

private:
    vst::ERect rect_;
    // Shared with the calls in progress, because a host may close the window from within any call made to it.
    std::shared_ptr<CFrame> frame_;
    CFileSelector fileSelector_;
    std::atomic<bool> open_ = false;
};

} // namespace gui
