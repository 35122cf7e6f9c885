// Drawing with GDI into a device-independent bitmap. Rectangles and bitmaps go straight into the pixels, as the same
// arithmetic on every system; text goes through GDI, in Arial.
#include "platform/windows/gdi.h"

#include <array>
#include <string>

namespace gui {
namespace {

// Packs to 0x00RRGGBB, the layout of a 32-bit BI_RGB pixel, with blue in the lowest byte: {67,
// 217, 150} becomes 0x43D996.
uint32_t pixelOf(CColor colour) { return uint32_t{colour.red} << 16 | uint32_t{colour.green} << 8 | colour.blue; }

/// Premultiplied `over` on top of `under`.
uint32_t blend(uint32_t over, uint32_t under) {
    // The colour of `over` is already multiplied by its alpha, so only `under` is scaled. With
    // alpha 128, a channel of 64 over 200 gives kept = 127 and 64 + (200 * 127 + 127) / 255 = 164;
    // the added 127 rounds to the nearest.
    const uint32_t kept = 255 - (over >> 24);
    uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (over >> shift & 0xFF) + ((under >> shift & 0xFF) * kept + 127) / 255;
        // A channel brighter than its alpha could pass 255 and carry into the next one, hence the
        // limit.
        result |= std::min<uint32_t>(channel, 255) << shift;
    }
    return result;
}

class GdiContext final : public COffscreenContext {
public:
    explicit GdiContext(CSize size) : COffscreenContext(size), device_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO format{.bmiHeader{.biSize = sizeof(BITMAPINFOHEADER),
                                     .biWidth = size.width,
                                     .biHeight = -size.height, // rows from the top
                                     .biPlanes = 1,
                                     .biBitCount = 32,
                                     .biCompression = BI_RGB}};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(device_, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap_ == nullptr || bits == nullptr)
            throw std::bad_alloc();
        // At 32 bits a pixel the rows have no padding, so pixel (x, y) is at y * width + x, as
        // fillRect and drawBitmap reckon.
        pixels_ = {static_cast<uint32_t*>(bits), static_cast<size_t>(size.width) * size.height};
        previousBitmap_ = SelectObject(device_, bitmap_);
        SetBkMode(device_, TRANSPARENT);
        SetTextAlign(device_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
        setClip(CRect::at({}, size));
    }

    // GDI objects must not be deleted while a device has them selected, so the original bitmap and
    // font go back in first.
    ~GdiContext() override {
        SelectObject(device_, previousBitmap_);
        if (previousFont_ != nullptr)
            SelectObject(device_, previousFont_);
        for (HFONT font : fonts_)
            if (font != nullptr)
                DeleteObject(font);
        DeleteObject(bitmap_);
        DeleteDC(device_);
    }

    HDC device() const { return device_; }

    // GDI may batch its calls; the flush completes pending text before the caller touches the
    // pixels.
    std::span<uint32_t> pixels() override {
        GdiFlush();
        return pixels_;
    }

    // The clip is kept twice: clip_ bounds the loops that write pixels themselves, the region
    // bounds GDI's text. Cutting clip_ to the picture keeps those loops inside pixels_.
    void setClip(const CRect& area) override {
        COffscreenContext::setClip(area);
        clip_ = area.intersection(CRect::at({}, size()));
        const HRGN region =
            CreateRectRgn(clip_.left, clip_.top, std::max(clip_.left, clip_.right), std::max(clip_.top, clip_.bottom));
        SelectClipRgn(device_, region);
        DeleteObject(region);
    }

    void fillRect(const CRect& area, CColor colour) override {
        const CRect painted = area.intersection(clip_);
        const std::span<uint32_t> all = pixels();
        for (int y = painted.top; y < painted.bottom; ++y)
            std::fill_n(&all[y * size().width + painted.left], std::max(painted.width(), 0), pixelOf(colour));
    }

    void drawBitmap(const CBitmap& bitmap, const CRect& area, CPoint source) override {
        if (bitmap.pixels() == nullptr)
            return;
        // Where the whole bitmap would lie with its `source` pixel on the area's top left corner.
        // With area.left 100 and source.x 20 it starts at 80, so x = 100 reads column 20.
        // Intersecting with it keeps reads within the bitmap.
        const CRect picture = CRect::at({area.left - source.x, area.top - source.y}, bitmap.size());
        const CRect painted = area.intersection(clip_).intersection(picture);
        const std::span<uint32_t> all = pixels();
        for (int y = painted.top; y < painted.bottom; ++y)
            for (int x = painted.left; x < painted.right; ++x) {
                uint32_t& under = all[y * size().width + x];
                under = blend(bitmap.pixels()[(y - picture.top) * bitmap.size().width + x - picture.left], under);
            }
    }

    void drawString(std::string_view text, CPoint baseline, Font font, CColor colour) override {
        GdiFlush();
        select(font);
        SetTextColor(device_, RGB(colour.red, colour.green, colour.blue));
        const std::wstring characters = gdi::wide(text);
        TextOutW(device_, baseline.x, baseline.y, characters.c_str(), static_cast<int>(characters.size()));
        GdiFlush();
    }

    int stringWidth(std::string_view text, Font font) override {
        select(font);
        const std::wstring characters = gdi::wide(text);
        SIZE extent{};
        GetTextExtentPoint32W(device_, characters.c_str(), static_cast<int>(characters.size()), &extent);
        return extent.cx;
    }

private:
    // Makes a font at its first use and keeps it until the destructor. `font` is both the pixel
    // height and the index into fonts_, so it must not exceed kNormalFont.
    void select(Font font) {
        HFONT& made = fonts_[font];
        if (made == nullptr)
            made = CreateFontW(-font, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                               CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
        const HGDIOBJ previous = SelectObject(device_, made);
        // Only the first selection returns the device's own font, which the destructor needs;
        // later ones return fonts made here.
        if (previousFont_ == nullptr)
            previousFont_ = previous;
    }

    HDC device_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    std::span<uint32_t> pixels_;
    CRect clip_;
    /// By height in pixels.
    std::array<HFONT, kNormalFont + 1> fonts_{};
};

} // namespace

std::unique_ptr<COffscreenContext> COffscreenContext::create(CSize size) { return std::make_unique<GdiContext>(size); }

namespace gdi {

std::wstring wide(std::string_view text) {
    // UTF-16 takes no more units than UTF-8 takes bytes, so this is room enough: the two bytes of
    // é become one unit, the four of an emoji two. The resize cuts off the rest.
    std::wstring result(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                           static_cast<int>(result.size()));
    result.resize(length > 0 ? length : 0);
    return result;
}

HDC deviceOf(COffscreenContext& picture) { return static_cast<GdiContext&>(picture).device(); }

HINSTANCE thisModule() {
    HMODULE module = nullptr;
    // An address inside this library finds its module, where a null name would give the host's
    // executable. The reference count stays as it is, so no FreeLibrary is due.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

} // namespace gdi
} // namespace gui
