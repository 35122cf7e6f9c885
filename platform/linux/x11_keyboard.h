// The keyboard of an X11 window: borrowing the input focus from the host, and reading keys.
#pragma once

#include "platform/gui/window.h"
#include "platform/linux/x11.h"

namespace gui::x11 {

class Keyboard {
public:
    Keyboard(xcb_connection_t* connection, xcb_window_t window) : connection_(connection), window_(window) {}

    bool hasFocus() const { return focusedWindow() == window_; }
    void takeFocus();
    void returnFocus();
    std::optional<KeyPress> translate(const xcb_key_press_event_t& event) const;

private:
    xcb_window_t focusedWindow() const;
    xcb_keysym_t symbolOf(const xcb_key_press_event_t& event) const;

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_window_t lender_ = XCB_NONE;
};

} // namespace gui::x11
