// A screen, a host's window on it, and a user: real pointer and key events for the editor inside.
//
//     test::Desktop desktop;
//     test::HostWindow window(desktop, {725, 600}, [&] { /* effEditIdle */ });
//     /* effEditOpen with window.handle() */
//     window.enter({240, 112}, "1000");
//
// Every action calls the idle function until the editor has handled it and the result is on the screen.
#pragma once

#include "platform/gui/geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace test {

/// On Linux a private X server, which DISPLAY names for as long as the object lives.
class Desktop {
public:
    Desktop();
    ~Desktop();

private:
    friend class HostWindow;
    struct Native;
    std::unique_ptr<Native> native_;
};

/// Several may be open; the one that is used comes to the front.
class HostWindow {
public:
    // Keys within a typed text.
    static constexpr char kEnter = '\n', kEscape = '\x1b', kBackspace = '\b';

    HostWindow(Desktop& desktop, gui::CSize size, std::function<void()> idle);
    ~HostWindow();

    /// The parent to open an editor in.
    void* handle() const;
    /// Destroys the window, with the editor's inside it, as some hosts do before they close the editor.
    void destroy();
    /// Lets the editor catch up with whatever has happened.
    void settle();

    void moveTo(gui::CPoint where);
    void press(gui::CPoint where);
    void release();
    void type(std::string_view keys);
    /// Gives the keyboard to the host's own window, as a click into it would.
    void takeKeyboard();
    bool hasKeyboard() const;

    void click(gui::CPoint where) {
        press(where);
        release();
    }
    void drag(gui::CPoint from, gui::CPoint to) {
        press(from);
        moveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
        moveTo(to);
        release();
    }
    /// Replaces the text of a field.
    void enter(gui::CPoint field, std::string_view text) {
        click(field);
        type(text);
        type({&kEnter, 1});
    }
    /// Picks an entry of a menu that drops downward.
    void choose(const gui::CRect& menu, int index) {
        click(menu.centre());
        click(menu.centre() + gui::CPoint{0, (index + 1) * menu.height()});
    }

    gui::CColor pixel(gui::CPoint where);
    /// Row by row.
    std::vector<gui::CColor> pixels(const gui::CRect& area);
    /// As PNG.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace test
