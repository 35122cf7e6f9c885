/*
 * Moves the input focus between the host's window and this one, and turns key presses into the
 * kit's own keys. takeFocus remembers the window that had the focus and returnFocus gives it back,
 * so the two belong together. Each question to the server waits for its reply; a null reply counts
 * as no focused window or no symbol.
 */
#include "platform/linux/x11_keyboard.h"

#include <X11/keysym.h>

namespace gui::x11 {

xcb_window_t Keyboard::focusedWindow() const {
    const auto reply = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

void Keyboard::takeFocus() {
    // Without this test, a second call would record the window as its own lender, and the earlier
    // lender would be forgotten.
    if (const xcb_window_t focused = focusedWindow(); focused != window_)
        lender_ = focused;
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
}

void Keyboard::returnFocus() {
    if (lender_ != XCB_NONE && hasFocus())
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, lender_, XCB_CURRENT_TIME);
    lender_ = XCB_NONE;
}

// Asking for each key follows a change of layout without further ado.
xcb_keysym_t Keyboard::symbolOf(const xcb_key_press_event_t& event) const {
    const auto mapping = own(
        xcb_get_keyboard_mapping_reply(connection_, xcb_get_keyboard_mapping(connection_, event.detail, 1), nullptr));
    if (!mapping || mapping->keysyms_per_keycode < 2)
        return XCB_NO_SYMBOL;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const bool onKeypad = symbols[1] >= XK_KP_Space && symbols[1] <= XK_KP_Equal;
    const bool numLock = onKeypad && (event.state & XCB_MOD_MASK_2) != 0;
    const bool shift = (event.state & XCB_MOD_MASK_SHIFT) != 0;
    // On the keypad, Shift and Num Lock cancel each other: with Num Lock alone, the 7 key gives
    // symbols[1], XK_KP_7; with Shift as well it gives symbols[0], XK_KP_Home. Elsewhere numLock
    // is false and Shift alone decides.
    return shift != numLock && symbols[1] != XCB_NO_SYMBOL ? symbols[1] : symbols[0];
}

std::optional<KeyPress> Keyboard::translate(const xcb_key_press_event_t& event) const {
    if ((event.state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1)) != 0)
        return std::nullopt;
    const xcb_keysym_t symbol = symbolOf(event);
    switch (symbol) {
    case XK_Return:
    case XK_KP_Enter:
    case XK_Tab: return KeyPress{Key::enter};
    case XK_Escape: return KeyPress{Key::escape};
    case XK_BackSpace: return KeyPress{Key::backspace};
    case XK_Delete:
    case XK_KP_Delete: return KeyPress{Key::erase};
    case XK_Left: return KeyPress{Key::left};
    case XK_Right: return KeyPress{Key::right};
    case XK_Up: return KeyPress{Key::up};
    case XK_Down: return KeyPress{Key::down};
    case XK_Home: return KeyPress{Key::home};
    case XK_End: return KeyPress{Key::end};
    case XK_KP_Separator: return KeyPress{Key::character, '.'};
    default: break;
    }
    // The symbols of the keypad's signs and digits are their ASCII codes plus that of its space.
    const bool onKeypad = symbol >= XK_KP_Multiply && symbol <= XK_KP_9;
    // For example, XK_KP_5 is 0xFFB5, and less 0xFF80 it is 0x35, the character 5.
    return KeyPress::ofCharacter(onKeypad ? symbol - XK_KP_Space : symbol);
}

} // namespace gui::x11
