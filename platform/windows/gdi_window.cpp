// A child of the host's window, drawn with GDI. Windows delivers input to the window's procedure, which queues it and
// wakes the editor. A timer wakes it too while the host does not idle. The class is registered while any window of this
// library is open, so that unloading the library leaves none behind.
#include "platform/gui/window.h"
#include "platform/windows/gdi.h"

#include <deque>
#include <string>
#include <utility>

namespace gui {
namespace {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kTimerMs = 40;
/// Longer than the host's idle calls are apart, when it makes them.
constexpr DWORD kHostIdlesWithinMs = 100;

std::optional<Key> keyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_RETURN: return Key::enter;
    case VK_ESCAPE: return Key::escape;
    case VK_BACK: return Key::backspace;
    case VK_DELETE: return Key::erase;
    case VK_LEFT: return Key::left;
    case VK_RIGHT: return Key::right;
    case VK_UP: return Key::up;
    case VK_DOWN: return Key::down;
    case VK_HOME: return Key::home;
    case VK_END: return Key::end;
    default: return std::nullopt;
    }
}

CPoint pointOf(LPARAM position) {
    return {static_cast<int16_t>(LOWORD(position)), static_cast<int16_t>(HIWORD(position))};
}

class WindowClass {
public:
    static const wchar_t* acquire() {
        if (users_++ == 0) {
            const WNDCLASSEXW description{.cbSize = sizeof(WNDCLASSEXW),
                                          .style = CS_DBLCLKS,
                                          .lpfnWndProc = procedure,
                                          .hInstance = gdi::thisModule(),
                                          .hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)),
                                          .lpszClassName = name()};
            RegisterClassExW(&description);
        }
        return name();
    }

    static void release() {
        if (--users_ == 0)
            UnregisterClassW(name(), gdi::thisModule());
    }

    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

private:
    /// Each library registers its own class, with its own procedure, under a name that holds its module's address.
    static const wchar_t* name() {
        static const std::wstring name =
            L"TessaronView" + std::to_wstring(reinterpret_cast<uintptr_t>(gdi::thisModule()));
        return name.c_str();
    }

    static inline int users_ = 0;
};

class GdiWindow final : public Window {
public:
    GdiWindow(std::function<void()> wake) : wake_(std::move(wake)) {}

    bool create(HWND parent, CSize size) {
        CreateWindowExW(0, WindowClass::acquire(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, size.width,
                        size.height, parent, nullptr, gdi::thisModule(), this);
        if (handle_ == nullptr)
            return false;
        SetTimer(handle_, kTimer, kTimerMs, nullptr);
        return true;
    }

    ~GdiWindow() override {
        if (handle_ != nullptr) {
            // From here on the window's messages reach this object no more.
            SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
            if (GetFocus() == handle_)
                SetFocus(GetParent(handle_));
            KillTimer(handle_, kTimer);
            DestroyWindow(handle_);
        }
        WindowClass::release();
    }

    std::optional<Event> nextEvent() override {
        if (!std::exchange(wokenBySelf_, false))
            hostIdledAt_ = GetTickCount();
        if (queue_.empty())
            return std::nullopt;
        const Event event = queue_.front();
        queue_.pop_front();
        return event;
    }

    void present(COffscreenContext& picture, const CRect& area) override {
        if (handle_ == nullptr)
            return;
        if (const HDC screen = GetDC(handle_)) {
            GdiFlush();
            BitBlt(screen, area.left, area.top, area.width(), area.height(), gdi::deviceOf(picture), area.left,
                   area.top, SRCCOPY);
            ReleaseDC(handle_, screen);
        }
    }

    void holdKeyboard(bool hold) override {
        if (handle_ == nullptr)
            return;
        if (hold && GetFocus() != handle_) {
            focusBefore_ = SetFocus(handle_);
        } else if (!hold && GetFocus() == handle_) {
            SetFocus(IsWindow(focusBefore_) ? focusBefore_ : GetParent(handle_));
        }
    }

    LRESULT handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_NCCREATE: handle_ = handle; break;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(handle, &paint);
            EndPaint(handle, &paint);
            return queue({Event::Type::exposed});
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK: SetCapture(handle); return queue({Event::Type::press, pointOf(lParam)});
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            if ((wParam & (MK_LBUTTON | MK_RBUTTON)) == 0)
                ReleaseCapture();
            return queue({Event::Type::release, pointOf(lParam)});
        case WM_MOUSEMOVE: return queue({Event::Type::move, pointOf(lParam)});
        case WM_KEYDOWN:
            if (const std::optional<Key> key = keyOf(wParam))
                return queue({Event::Type::key, {}, {*key}});
            break;
        case WM_CHAR:
            if (const std::optional<KeyPress> press = KeyPress::ofCharacter(static_cast<int64_t>(wParam)))
                return queue({Event::Type::key, {}, *press});
            return 0;
        case WM_KILLFOCUS: return queue({Event::Type::focusLost});
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
        case kWakeMessage: return wake();
        case WM_TIMER:
            if (wParam == kTimer && GetTickCount() - hostIdledAt_ > kHostIdlesWithinMs)
                return wake();
            return 0;
        case WM_NCDESTROY: handle_ = nullptr; break; // the host destroyed its window first
        default: break;
        }
        return DefWindowProcW(handle, message, wParam, lParam);
    }

private:
    static constexpr UINT kWakeMessage = WM_APP + 1;

    // Input arrives inside calls that the editor makes too (taking the keyboard loses it elsewhere), so the editor
    // is woken from the message loop, not from within itself.
    LRESULT queue(const Event& event) {
        queue_.push_back(event);
        if (!std::exchange(wakePosted_, true))
            PostMessageW(handle_, kWakeMessage, 0, 0);
        return 0;
    }

    /// The editor may destroy this window meanwhile, so nothing follows.
    LRESULT wake() {
        wakePosted_ = false;
        wokenBySelf_ = true;
        wake_();
        return 0;
    }

    std::function<void()> wake_;
    HWND handle_ = nullptr;
    HWND focusBefore_ = nullptr;
    DWORD hostIdledAt_ = GetTickCount();
    bool wakePosted_ = false;
    bool wokenBySelf_ = false;
    std::deque<Event> queue_;
};

LRESULT CALLBACK WindowClass::procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(handle, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* window = reinterpret_cast<GdiWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    return window != nullptr ? window->handle(handle, message, wParam, lParam)
                             : DefWindowProcW(handle, message, wParam, lParam);
}

} // namespace

std::unique_ptr<Window> Window::open(void* parent, CSize size, const std::function<void()>& wake) {
    if (!IsWindow(static_cast<HWND>(parent)))
        return nullptr;
    auto window = std::make_unique<GdiWindow>(wake);
    return window->create(static_cast<HWND>(parent), size) ? std::move(window) : nullptr;
}

} // namespace gui
