// The kit's seam to the windowing system: a child window that shows pixels and reports input.
// Each system implements `Window`; everything here runs on the user-interface thread.
#pragma once

#include "platform/gui/draw_context.h"

#include <functional>
#include <optional>

namespace gui {

enum class Key { character, enter, escape, backspace, erase, left, right, up, down, home, end };

struct KeyPress {
    Key key = Key::character;
    char character = 0;

    /// Nothing unless `code` is printable ASCII.
    static std::optional<KeyPress> ofCharacter(int64_t code) {
        if (code < ' ' || code > '~')
            return std::nullopt;
        return KeyPress{Key::character, static_cast<char>(code)};
    }
};

struct Event {
    /// The left and the right button both press. From press to release, moves outside the window are reported too.
    enum class Type { press, move, release, key, focusLost, exposed };

    Type type;
    CPoint where{};
    KeyPress key{};
};

class Window {
public:
    /// Null when there is no display or no such parent. A system that delivers input by itself queues it and calls
    /// `wake`, which fetches the events and may destroy the window.
    static std::unique_ptr<Window> open(void* parent, CSize size, const std::function<void()>& wake);

    virtual ~Window() = default;

    /// Does not wait for input.
    virtual std::optional<Event> nextEvent() = 0;
    /// Copies `area` of a picture of the window's size to the screen.
    virtual void present(COffscreenContext& picture, const CRect& area) = 0;
    /// Takes the keyboard or gives it back; without it, keys stay with the host.
    virtual void holdKeyboard(bool hold) = 0;
};

} // namespace gui
