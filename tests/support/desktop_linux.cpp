/*
 * Drives an editor with synthetic input on a private X server and reads the result back from its
 * screen. Desktop starts the server, points DISPLAY at it and keeps one connection, which the host
 * windows borrow, so a HostWindow must not outlive its Desktop. Actions queue fake input through
 * the XTest extension and then call settle(), which alternates between waiting for the server and
 * idling the editor. Captures settle first as well, so they see the outcome of earlier actions.
 */
#include "tests/support/desktop.h"

#include "tests/support/environment.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

/// An Xvfb on a free display number. It also ends with its last client, should a test crash.
class Server {
public:
    Server() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            throw std::runtime_error("cannot create a pipe");
        // The child inherits this end of the pipe and is told its descriptor number as text. The
        // string has to outlive the command array, which only points into it.
        const std::string writeEnd = std::to_string(ends[1]);
        const std::array<const char*, 12> command{"Xvfb",       "-displayfd",  writeEnd.c_str(), "-screen",
                                                  "0",          "1280x800x24", "-nolisten",      "tcp",
                                                  "-extension", "GLX",         "-terminate",     nullptr};
        const int error =
            posix_spawnp(&process_, command[0], nullptr, nullptr, const_cast<char**>(command.data()), environ);
        // Our copy of the write end must go before the loop reads. Otherwise a server that fails
        // to start would leave the pipe open, and read() would block instead of reporting the end.
        close(ends[1]);
        // Xvfb writes its display number and a newline once it accepts connections, so this also
        // waits until it is ready. The bytes "99\n" turn the name into ":99"; without any digits
        // it stays ":", which counts as a failure below.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name_ += digit;
        close(ends[0]);
        if (error != 0 || name_ == ":")
            throw std::runtime_error("cannot start Xvfb");
    }

    ~Server() {
        kill(process_, SIGTERM);
        // Reaps the child, and returns only when the server is really gone.
        waitpid(process_, nullptr, 0);
    }

    const std::string& name() const { return name_; }

private:
    pid_t process_ = 0;
    std::string name_ = ":";
};

// Latin-1 characters have keysyms equal to their codes, so 'A' is 0x41 in both. The cast keeps
// codes above 127 from turning negative.
KeySym symbolOf(char key) {
    switch (key) {
    case HostWindow::kEnter: return XK_Return;
    case HostWindow::kEscape: return XK_Escape;
    case HostWindow::kBackspace: return XK_BackSpace;
    default: return static_cast<unsigned char>(key);
    }
}

// XDestroyImage is a macro and cannot be passed as a deleter itself. It frees the pixel data along
// with the image.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

} // namespace

// The order of the members matters. The server must run before DISPLAY can name it, and
// XOpenDisplay(nullptr) reads DISPLAY. Destruction goes the other way: the connection closes, the
// variable is restored, and the server stops last.
struct Desktop::Native {
    Server server;
    ScopedVariable variable{"DISPLAY", server.name()};
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

Desktop::Desktop() : native_(std::make_unique<Native>()) {
    if (!native_->display)
        throw std::runtime_error("cannot connect to Xvfb");
    // However slowly the editor idles, a key that is down types once.
    XAutoRepeatOff(native_->display.get());
}

Desktop::~Desktop() = default;

// Windows lie at the screen's corner, so their coordinates are the screen's.
struct HostWindow::Native {
    Display* display;
    Window window;
    gui::CSize size;
    std::function<void()> idle;

    // Reads the root window, so the editor's windows are included as they appear on the screen.
    // The area must lie within the screen, or the server refuses the request.
    std::unique_ptr<XImage, ImageDeleter> capture(const gui::CRect& area) const {
        return std::unique_ptr<XImage, ImageDeleter>(XGetImage(display, DefaultRootWindow(display), area.left, area.top,
                                                               area.width(), area.height(), AllPlanes, ZPixmap));
    }

    // Presses and releases the key that carries the symbol, holding Shift if the key alone gives
    // another one. 'a' matches the key's unshifted symbol and goes out plain; 'A' sits on the same
    // key, differs from 'a', and so gets Shift around it.
    void strike(KeySym symbol) const {
        const KeyCode key = XKeysymToKeycode(display, symbol);
        const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
        XKeyEvent unshifted{.display = display, .keycode = key};
        const bool shifted = XLookupKeysym(&unshifted, 0) != symbol;
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
};

HostWindow::HostWindow(Desktop& desktop, gui::CSize size, std::function<void()> idle) {
    Display* display = desktop.native_->display.get();
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, size.width, size.height, 0, 0, 0);
    native_ = std::make_unique<Native>(Native{display, window, size, std::move(idle)});
    XMapWindow(display, window);
    // Makes sure that the window exists on the server before its handle is passed to an editor,
    // which may use a connection of its own.
    XSync(display, False);
}

HostWindow::~HostWindow() { destroy(); }

void* HostWindow::handle() const { return reinterpret_cast<void*>(native_->window); }

// May be called repeatedly: the exchange leaves None behind, so the destructor does nothing more
// to a window that a test has already destroyed. Subwindows go with their parent.
void HostWindow::destroy() {
    if (const Window window = std::exchange(native_->window, None))
        XDestroyWindow(native_->display, window);
    XSync(native_->display, False);
}

// The server sends input on before it answers the next request, and an editor begins an idle call by waiting until the
// server has done what the call before asked of it. So one round handles the input, the next what that brought about
// (an exposure, a change of focus), and the last sees it shown.
void HostWindow::settle() {
    // All host windows share the corner, so the one in use must be on top to receive the pointer
    // and to be captured. After destroy() there is nothing to raise, but the editor still gets its
    // idle calls.
    if (native_->window != None)
        XRaiseWindow(native_->display, native_->window);
    for (int round = 0; round < 3; ++round) {
        XSync(native_->display, False);
        native_->idle();
    }
}

void HostWindow::moveTo(gui::CPoint where) {
    XTestFakeMotionEvent(native_->display, 0, where.x, where.y, CurrentTime);
    settle();
}

void HostWindow::press(gui::CPoint where) {
    // The editor handles the motion before the button goes down, so hover state is up to date by
    // then. release() acts wherever the pointer was last moved.
    moveTo(where);
    XTestFakeButtonEvent(native_->display, Button1, True, CurrentTime);
    settle();
}

void HostWindow::release() {
    XTestFakeButtonEvent(native_->display, Button1, False, CurrentTime);
    settle();
}

void HostWindow::type(std::string_view keys) {
    // All keys are queued before the editor idles, so it meets the text as one burst.
    for (const char key : keys)
        native_->strike(symbolOf(key));
    settle();
}

void HostWindow::takeKeyboard() {
    XSetInputFocus(native_->display, native_->window, RevertToPointerRoot, CurrentTime);
    // A change of focus is not urgent to the server, but goes out with the input that follows it.
    native_->strike(XK_Shift_R);
    settle();
}

bool HostWindow::hasKeyboard() const {
    Window focused = None;
    int revertTo = 0;
    XGetInputFocus(native_->display, &focused, &revertTo);
    // True only for the host's own window; focus on an editor's window inside it gives false.
    return focused == native_->window;
}

gui::CColor HostWindow::pixel(gui::CPoint where) {
    settle();
    const auto image = native_->capture(gui::CRect::at(where, {1, 1}));
    return gui::CColor::ofPixel(XGetPixel(image.get(), 0, 0));
}

std::vector<gui::CColor> HostWindow::pixels(const gui::CRect& area) {
    settle();
    const auto image = native_->capture(area);
    std::vector<gui::CColor> colours;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            colours.push_back(gui::CColor::ofPixel(XGetPixel(image.get(), x, y)));
    }
    return colours;
}

void HostWindow::saveScreenshot(const std::filesystem::path& file) {
    settle();
    const auto image = native_->capture(gui::CRect::at({}, native_->size));
    // The surface borrows the image's pixels without copying, so the image must outlive it. The
    // surface is destroyed before the status is checked, so that a failed write does not leak it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image->data), CAIRO_FORMAT_RGB24,
                                            image->width, image->height, image->bytes_per_line);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace test
