/*
 * Connects a host's editor calls to a window and its frame of views. `open` creates both and
 * `close` takes them down; in between, `idle` passes window events on to the views and repaints,
 * while `onKeyDown` feeds in keys that the host delivers itself. Methods that call into views
 * first copy the shared `frame_`, which keeps the frame alive if such a call closes the editor.
 */
#include "platform/gui/gui_editor.h"

namespace gui {
namespace {

std::optional<KeyPress> translate(const vst::VstKeyCode& code) {
    switch (code.virtualKey) {
    case vst::kKeyReturn:
    case vst::kKeyEnter: return KeyPress{Key::enter};
    case vst::kKeyEscape: return KeyPress{Key::escape};
    case vst::kKeyBackspace: return KeyPress{Key::backspace};
    case vst::kKeyDelete: return KeyPress{Key::erase};
    case vst::kKeyLeft: return KeyPress{Key::left};
    case vst::kKeyRight: return KeyPress{Key::right};
    case vst::kKeyHome: return KeyPress{Key::home};
    case vst::kKeyEnd: return KeyPress{Key::end};
    case vst::kKeySpace: return KeyPress{Key::character, ' '};
    default: return KeyPress::ofCharacter(code.character);
    }
}

} // namespace

AEffGUIEditor::AEffGUIEditor(vst::AudioEffectX& effect, CSize size)
    : AEffEditor(effect), rect_{0, 0, static_cast<int16_t>(size.height), static_cast<int16_t>(size.width)},
      fileSelector_(effect) {}

bool AEffGUIEditor::getRect(vst::ERect** rect) {
    *rect = &rect_;
    return true;
}

bool AEffGUIEditor::open(void* parent) {
    if (isOpen())
        close();
    // The rectangle starts at 0, 0, so its right and bottom edges equal the width and height.
    const CSize size{rect_.right, rect_.bottom};
    std::unique_ptr<Window> window = Window::open(parent, size, [this] { idle(); });
    if (!window)
        return false;
    frame_ = std::make_shared<CFrame>(size, std::move(window));
    open_ = true;
    return true;
}

void AEffGUIEditor::close() {
    open_ = false;
    fileSelector_.cancel();
    // Moving the pointer out empties `frame_` first, so a view that calls back during its removal
    // finds the editor closed.
    if (const std::shared_ptr<CFrame> closing = std::move(frame_))
        closing->removeAll();
}

void AEffGUIEditor::idle() {
    const std::shared_ptr<CFrame> current = frame_;
    if (!current)
        return;
    current->pumpEvents();
    fileSelector_.idle();
    // Input or a file answer may have closed or reopened the editor. `current` still holds the old
    // frame, so a new one cannot share its address.
    if (frame_ != current)
        return;
    refresh();
    current->paint();
}

bool AEffGUIEditor::onKeyDown(const vst::VstKeyCode& code) {
    const std::shared_ptr<CFrame> current = frame_;
    const std::optional<KeyPress> press = translate(code);
    if (!current || !current->wantsKeys() || !press)
        return false;
    current->dispatch({.type = Event::Type::key, .key = *press});
    return true;
}

} // namespace gui
