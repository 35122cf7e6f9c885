/*
 * Drives an editor on the real Windows desktop by sending mouse and key messages straight to its
 * windows, and reads pixels back through GDI. HostWindow keeps the pointer's position and button
 * state itself, since the system's cursor is not moved. Each action sends its messages and then
 * calls settle(), which empties the thread's message queue and idles the editor. Focus and mouse
 * capture are looked up per thread, so the editor's windows must belong to the thread that runs
 * the test. Screenshots are encoded as PNG by the helpers here, without a library.
 */
#include "tests/support/desktop.h"

#include <windows.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace test {
namespace {

constexpr wchar_t kClassName[] = L"TessaronTestHost";

// The CRC-32 that PNG prescribes, computed bit by bit. The term 0 - (crc & 1) is all ones or zero,
// so the polynomial is applied only when a one is shifted out. Inverting at both ends lets an
// earlier result be passed in to continue it.
uint32_t crcOf(std::string_view bytes, uint32_t crc = 0) {
    crc = ~crc;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320u & (0 - (crc & 1)));
    }
    return ~crc;
}

// Each cast keeps the lowest eight bits: 725 is 0x2D5 and becomes the bytes 00 00 02 D5.
void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
}

// The length counts the data alone, whereas the checksum covers the type and the data.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type) + std::string(data);
    out += body;
    appendBigEndian(out, crcOf(body));
}

/// An uncompressed PNG of 0x??RRGGBB pixels: stored deflate blocks suffice for a test's screenshots.
std::string pngOf(const std::vector<uint32_t>& pixels, gui::CSize size) {
    std::string raw;
    for (int y = 0; y < size.height; ++y) {
        // Every PNG row starts with its filter type; 0 means that the bytes are stored as they
        // are. A row therefore takes 1 + 3 * width bytes, 2176 for a width of 725.
        raw += '\0';
        for (int x = 0; x < size.width; ++x)
            for (const int shift : {16, 8, 0})
                raw += static_cast<char>(pixels[y * size.width + x] >> shift);
    }
    // The zlib header: deflate with a 32 KB window, and a second byte that makes 0x7801 a multiple
    // of 31, as the format demands.
    std::string deflated = "\x78\x01";
    constexpr size_t kBlock = 65535;
    // A stored block holds at most 65535 bytes, because its length field has 16 bits. An image of
    // 725 x 600 has 1305600 raw bytes and needs 20 blocks, the last with 60435.
    for (size_t at = 0; at < raw.size(); at += kBlock) {
        const auto length = static_cast<uint16_t>(std::min(kBlock, raw.size() - at));
        // Bit 0 marks the last block, and the zero bits above it mean "stored".
        deflated += static_cast<char>(at + length == raw.size());
        // The length and its complement follow, low byte first: 60435 is 0xEC13 and gives 13 EC EC
        // 13.
        for (const uint16_t word : {length, static_cast<uint16_t>(~length)}) {
            deflated += static_cast<char>(word);
            deflated += static_cast<char>(word >> 8);
        }
        deflated.append(raw, at, length);
    }
    // Adler-32 of the uncompressed bytes closes the zlib stream, high byte first, unlike the block
    // lengths.
    uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    appendBigEndian(deflated, b << 16 | a);

    std::string header;
    appendBigEndian(header, size.width);
    appendBigEndian(header, size.height);
    // Eight bits per channel, RGB, and the standard compression, filtering and no interlacing. The
    // explicit length is needed because the literal contains zero bytes.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflated);
    appendChunk(png, "IEND", "");
    return png;
}

// Gives 0 for a key that type() is to send as a character instead.
WPARAM virtualKeyOf(char key) {
    switch (key) {
    case HostWindow::kEnter: return VK_RETURN;
    case HostWindow::kEscape: return VK_ESCAPE;
    case HostWindow::kBackspace: return VK_BACK;
    default: return 0;
    }
}

LPARAM positionOf(gui::CPoint where) { return MAKELPARAM(where.x, where.y); }

} // namespace

struct Desktop::Native {};

// Only registers the window class, whose windows leave all input to the system's default handling.
// A class cannot be unregistered while a window of it exists, so host windows must be gone before
// the Desktop is.
Desktop::Desktop() : native_(std::make_unique<Native>()) {
    const WNDCLASSEXW description{.cbSize = sizeof(WNDCLASSEXW),
                                  .lpfnWndProc = DefWindowProcW,
                                  .hInstance = GetModuleHandleW(nullptr),
                                  .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                                  .lpszClassName = kClassName};
    RegisterClassExW(&description);
}

Desktop::~Desktop() { UnregisterClassW(kClassName, GetModuleHandleW(nullptr)); }

// Input goes to the window under the pointer, or to the one that holds it, as the system would send it.
struct HostWindow::Native {
    HWND window;
    gui::CSize size;
    std::function<void()> idle;
    gui::CPoint pointer{};
    bool pressed = false;

    HWND target() const {
        if (const HWND captured = GetCapture())
            return captured;
        // Looks at direct children only, and gives null for a point outside the host, which then
        // receives the message itself.
        const HWND child = ChildWindowFromPoint(window, {pointer.x, pointer.y});
        return child != nullptr ? child : window;
    }

    /// The pointer's position in the target's own coordinates.
    LPARAM pointerIn(HWND target) const {
        POINT where{pointer.x, pointer.y};
        MapWindowPoints(window, target, &where, 1);
        return positionOf({where.x, where.y});
    }

    // The button state travels with the message, so press() sets it before sending and release()
    // clears it before sending. The target is looked up once, so that the coordinates belong to
    // the window that gets them.
    void pointerMessage(UINT message) {
        const HWND to = target();
        SendMessageW(to, message, pressed ? MK_LBUTTON : 0, pointerIn(to));
    }

    /// Row by row, as 0x00RRGGBB.
    std::vector<uint32_t> capture(const gui::CRect& area) const {
        const gui::CSize extent = area.size();
        std::vector<uint32_t> pixels(static_cast<size_t>(extent.width) * extent.height);
        const HDC screen = GetDC(window);
        const HDC memory = CreateCompatibleDC(screen);
        // The negative height asks for rows from the top down; a positive one would deliver the
        // picture upside down.
        BITMAPINFO format{.bmiHeader{.biSize = sizeof(BITMAPINFOHEADER),
                                     .biWidth = extent.width,
                                     .biHeight = -extent.height,
                                     .biPlanes = 1,
                                     .biBitCount = 32,
                                     .biCompression = BI_RGB}};
        void* bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, extent.width, extent.height, screen, area.left, area.top, SRCCOPY);
        // GDI may batch its calls, so the copy has to be completed before the bits are read
        // directly. They are copied out because they vanish with the bitmap.
        GdiFlush();
        std::copy_n(static_cast<const uint32_t*>(bits), pixels.size(), pixels.data());
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, screen);
        return pixels;
    }
};

HostWindow::HostWindow(Desktop&, gui::CSize size, std::function<void()> idle) {
    // A popup has no frame, so its client area is exactly the requested size.
    const HWND window = CreateWindowExW(0, kClassName, L"Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                        size.width, size.height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr)
        throw std::runtime_error("cannot open a window");
    native_ = std::make_unique<Native>(Native{window, size, std::move(idle)});
    // The idle function already runs here, before the caller can have a handle to open an editor
    // in, so it must cope with that.
    settle();
}

HostWindow::~HostWindow() { destroy(); }

void* HostWindow::handle() const { return native_->window; }

// The exchange makes a second call harmless, such as the destructor's after a test's own. Child
// windows are destroyed along with it.
void HostWindow::destroy() {
    if (const HWND window = std::exchange(native_->window, nullptr))
        DestroyWindow(window);
}

void HostWindow::settle() {
    if (native_->window != nullptr)
        SetWindowPos(native_->window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // An idle call can cause new messages, such as a repaint, which the next round dispatches
    // before idling again.
    for (int round = 0; round < 3; ++round) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        native_->idle();
    }
}

void HostWindow::moveTo(gui::CPoint where) {
    native_->pointer = where;
    native_->pointerMessage(WM_MOUSEMOVE);
    settle();
}

void HostWindow::press(gui::CPoint where) {
    moveTo(where);
    native_->pressed = true;
    native_->pointerMessage(WM_LBUTTONDOWN);
    settle();
}

void HostWindow::release() {
    native_->pressed = false;
    native_->pointerMessage(WM_LBUTTONUP);
    settle();
}

void HostWindow::type(std::string_view keys) {
    for (const char key : keys) {
        // Looked up anew for each key, since a key such as Enter may make the editor move the
        // focus.
        const HWND focused = GetFocus() != nullptr ? GetFocus() : native_->window;
        if (const WPARAM virtualKey = virtualKeyOf(key)) {
            SendMessageW(focused, WM_KEYDOWN, virtualKey, 1);
            // Repeat count 1, with bits 30 and 31 saying that the key was down and is now being
            // released.
            SendMessageW(focused, WM_KEYUP, virtualKey, 1 | 3u << 30);
        } else {
            SendMessageW(focused, WM_CHAR, static_cast<unsigned char>(key), 1);
        }
    }
    settle();
}

void HostWindow::takeKeyboard() {
    SetFocus(native_->window);
    settle();
}

// False while a window of the editor inside has the focus.
bool HostWindow::hasKeyboard() const { return GetFocus() == native_->window; }

gui::CColor HostWindow::pixel(gui::CPoint where) {
    settle();
    return gui::CColor::ofPixel(native_->capture(gui::CRect::at(where, {1, 1}))[0]);
}

std::vector<gui::CColor> HostWindow::pixels(const gui::CRect& area) {
    settle();
    std::vector<gui::CColor> colours;
    for (const uint32_t pixel : native_->capture(area))
        colours.push_back(gui::CColor::ofPixel(pixel));
    return colours;
}

void HostWindow::saveScreenshot(const std::filesystem::path& file) {
    settle();
    std::ofstream(file, std::ios::binary) << pngOf(native_->capture(gui::CRect::at({}, native_->size)), native_->size);
}

} // namespace test
