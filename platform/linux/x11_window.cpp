// A child of the host's X11 window, on a connection of its own. Once the host has destroyed the parent, requests
// merely come back as errors, which are dropped.
#include "platform/linux/x11_keyboard.h"

#include <array>
#include <mutex>
#include <utility>

namespace gui {
namespace {

using x11::own;
using Connection = x11::Owned<xcb_connection_t>;

constexpr uint8_t kDepth = 24;
constexpr uint32_t kPointerEvents = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                    XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
constexpr uint32_t kKeyboardEvents = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE;

// Connecting composes the name of the authority file in a buffer that all threads share.
Connection connect() {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return Connection(xcb_connect(nullptr, nullptr));
}

/// The visual whose pixels are laid out like the back buffer's, whichever the parent uses.
xcb_visualid_t findVisual(xcb_connection_t* connection, xcb_window_t root) {
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0; xcb_screen_next(&screen)) {
        // A visual belongs to one screen, so only the screen of the parent's root is searched.
        if (screen.data->root != root)
            continue;
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem > 0; xcb_depth_next(&depth)) {
            const std::span visuals(xcb_depth_visuals(depth.data), depth.data->visuals_len);
            // This red mask puts red into bits 16 to 23 of a pixel, so a word such as 0xFF0000
            // shows as pure red without conversion.
            const auto match = std::ranges::find_if(visuals, [](const xcb_visualtype_t& visual) {
                return visual._class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.red_mask == 0xFF0000;
            });
            if (depth.data->depth == kDepth && match != visuals.end())
                return match->visual_id;
        }
    }
    return XCB_NONE;
}

// The parent is known by its identifier alone, so its geometry is asked for first: the reply names
// the root window, and a null reply means that there is no parent to draw in. Any failure gives
// XCB_NONE.
xcb_window_t createChild(xcb_connection_t* connection, xcb_window_t parent, CSize size) {
    const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, parent), nullptr));
    const xcb_visualid_t visual = geometry ? findVisual(connection, geometry->root) : XCB_NONE;
    if (visual == XCB_NONE)
        return XCB_NONE;

    const xcb_colormap_t colourMap = xcb_generate_id(connection);
    // The server refuses a window whose colour map is of another visual, and the parent's map may
    // be, so the child gets one of its own.
    xcb_create_colormap(connection, XCB_COLORMAP_ALLOC_NONE, colourMap, geometry->root, visual);
    const xcb_window_t window = xcb_generate_id(connection);
    // The values stand in the order of the mask's bits: border pixel, events, colour map. The
    // border pixel is given although the border has no width, because the default copies the
    // parent's border, which fails if the depths differ.
    const std::array<uint32_t, 3> attributes{0, kPointerEvents, colourMap};
    const xcb_void_cookie_t creation = xcb_create_window_checked(
        connection, kDepth, window, parent, 0, 0, size.width, size.height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
        XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP, attributes.data());
    // This waits for the server's verdict: an error object means that the window was not created,
    // null that it was.
    return own(xcb_request_check(connection, creation)) ? XCB_NONE : window;
}

class X11Window final : public Window {
public:
    X11Window(Connection connection, xcb_window_t window)
        : connection_(std::move(connection)), window_(window), graphics_(xcb_generate_id(xcb())),
          keyboard_(xcb(), window) {
        xcb_create_gc(xcb(), graphics_, window_, 0, nullptr);
        xcb_map_window(xcb(), window_);
        send();
    }

    ~X11Window() override {
        // The focus goes back while the window still exists; after its destruction hasFocus would
        // be false and the lender would get nothing.
        keyboard_.returnFocus();
        // Waiting for the outcome means that the window is gone when the host goes on.
        own(xcb_request_check(xcb(), xcb_destroy_window_checked(xcb(), window_)));
    }

    // Events without a meaning for the kit are skipped, so an empty result means that nothing more
    // is waiting and a caller can loop until then. Errors of unchecked requests come out of the
    // same queue and are dropped in translate.
    std::optional<Event> nextEvent() override {
        awaitReceipt();
        while (const auto received = own(xcb_poll_for_event(xcb()))) {
            if (const std::optional<Event> event = translate(*received))
                return event;
        }
        return std::nullopt;
    }

    void present(COffscreenContext& picture, const CRect& area) override {
        // Every server takes requests of 256 KiB.
        constexpr int kPixelsPerRequest = 60'000;
        // 60,000 pixels of 4 bytes make 240,000 bytes, which leaves room for the request's header.
        // An area 800 wide and 200 high goes out as 75, 75 and 50 rows. The width must lie between
        // 1 and 60,000 for the division to give at least one row.
        const int rowsPerRequest = kPixelsPerRequest / area.width();
        for (int top = area.top; top < area.bottom; top += rowsPerRequest)
            putImage(picture, {area.left, top, area.right, std::min(top + rowsPerRequest, area.bottom)});
        send();
    }

    void holdKeyboard(bool hold) override {
        const uint32_t events = hold ? kPointerEvents | kKeyboardEvents : kPointerEvents;
        // The new mask replaces the old one whole, which is why it names the pointer events in
        // both cases. It changes before the focus moves: keys are then selected by the time the
        // focus arrives, and handing the focus back is not reported as focusLost.
        xcb_change_window_attributes(xcb(), window_, XCB_CW_EVENT_MASK, &events);
        if (hold)
            keyboard_.takeFocus();
        else
            keyboard_.returnFocus();
        send();
    }

private:
    xcb_connection_t* xcb() const { return connection_.get(); }

    // The receipt has normally arrived by the next idle call. Waiting for it keeps pictures from piling up before a
    // slow server.
    void send() {
        // Only the newest receipt matters, as it also covers the requests before it. The reply to
        // an older one is given up, or XCB would keep it for a caller that never comes.
        if (receipt_)
            xcb_discard_reply(xcb(), receipt_->sequence);
        // The answer itself is of no interest. The server handles a connection's requests in
        // order, so a reply to this one shows that it has dealt with those sent earlier.
        receipt_ = xcb_get_input_focus(xcb());
        xcb_flush(xcb());
    }

    void awaitReceipt() {
        // The receipt is taken out before the wait, so a further nextEvent without a new send does
        // not block.
        if (const auto receipt = std::exchange(receipt_, std::nullopt))
            own(xcb_get_input_focus_reply(xcb(), *receipt, nullptr));
    }

    void putImage(COffscreenContext& picture, const CRect& area) {
        const std::span<const uint32_t> pixels = picture.pixels();
        // Clearing keeps the memory, so later pictures of the same size need no new allocation.
        rows_.clear();
        for (int y = area.top; y < area.bottom; ++y) {
            // The request wants the rows packed, whereas in the picture they lie a full picture
            // width apart. In a picture 400 wide, row 2 of an area with left edge 10 starts at
            // pixel 2 * 400 + 10 = 810.
            const auto row = pixels.subspan(y * picture.size().width + area.left, area.width());
            rows_.insert(rows_.end(), row.begin(), row.end());
        }
        xcb_put_image(xcb(), XCB_IMAGE_FORMAT_Z_PIXMAP, window_, graphics_, area.width(), area.height(), area.left,
                      area.top, 0, kDepth, std::span(rows_).size_bytes(),
                      reinterpret_cast<const uint8_t*>(rows_.data()));
    }

    std::optional<Event> translate(const xcb_generic_event_t& event) const {
        // Key, button and motion events share one layout.
        const auto& input = reinterpret_cast<const xcb_key_press_event_t&>(event);
        const CPoint where{input.event_x, input.event_y};
        // The middle button and the wheel, which X11 reports as further buttons, give no event.
        const bool leftOrRight = input.detail == XCB_BUTTON_INDEX_1 || input.detail == XCB_BUTTON_INDEX_3;
        const auto eventIf = [&](bool happened, Event::Type type) {
            return happened ? std::optional(Event{type, where}) : std::nullopt;
        };

        constexpr uint8_t kSentByClient = 0x80;
        // The top bit marks events that another client sent; without it they are treated like the
        // server's own.
        switch (event.response_type & ~kSentByClient) {
        case XCB_EXPOSE: return Event{Event::Type::exposed};
        case XCB_MOTION_NOTIFY: return Event{Event::Type::move, where};
        case XCB_BUTTON_PRESS: return eventIf(leftOrRight, Event::Type::press);
        case XCB_BUTTON_RELEASE: return eventIf(leftOrRight, Event::Type::release);
        case XCB_FOCUS_OUT: return eventIf(!keyboard_.hasFocus(), Event::Type::focusLost); // it may be back by now
        case XCB_KEY_PRESS:
            if (const std::optional<KeyPress> press = keyboard_.translate(input))
                return Event{Event::Type::key, where, *press};
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    // Declared first because the initialisers of graphics_ and keyboard_ already use it through
    // xcb(), and members are initialised in the order of declaration.
    Connection connection_;
    xcb_window_t window_;
    xcb_gcontext_t graphics_;
    x11::Keyboard keyboard_;
    std::optional<xcb_get_input_focus_cookie_t> receipt_;
    std::vector<uint32_t> rows_;
};

} // namespace

std::unique_ptr<Window> Window::open(void* parent, CSize size, const std::function<void()>& /*wake*/) {
    Connection connection = connect();
    // xcb_connect returns an object even when it fails, so the error has to be asked for. The
    // owner releases that object on return too.
    if (xcb_connection_has_error(connection.get()) != 0)
        return nullptr;
    const xcb_window_t window = createChild(connection.get(), reinterpret_cast<uintptr_t>(parent), size);
    if (window == XCB_NONE)
        return nullptr;
    return std::make_unique<X11Window>(std::move(connection), window);
}

} // namespace gui
