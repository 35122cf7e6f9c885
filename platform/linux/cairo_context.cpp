// Drawing with cairo, into memory.
#include "platform/gui/draw_context.h"

#include <cairo.h>
#include <dlfcn.h>

#include <cmath>
#include <string>

namespace gui {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface surfaceOver(const uint32_t* pixels, CSize size, cairo_format_t format) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels));
    const int stride = size.width * static_cast<int>(sizeof *pixels);
    return {cairo_image_surface_create_for_data(bytes, format, size.width, size.height, stride), cairo_surface_destroy};
}

// cairo and the font libraries cache for the life of the process. Unloaded with a plug-in, they would leak all of it.
// This runs at load, because some of it is allocated then, whether or not a window ever opens.
[[gnu::constructor]] void keepCairoLoaded() {
    if (void* library = dlopen("libcairo.so.2", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
        dlclose(library);
}

// Malformed UTF-8, which a file's name may hold, would leave a context in an error state for good. Characters of one
// and two bytes pass; any other becomes a question mark.
std::string wellFormed(std::string_view text) {
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<uint8_t>(text[i]) : 0; };
    const auto continues = [&](size_t i) { return (byte(i) & 0xC0) == 0x80; };
    std::string result;
    for (size_t i = 0, length = 1; i < text.size(); i += length, length = 1) {
        while (byte(i) >= 0x80 && continues(i + length))
            ++length;
        const bool passes = byte(i) < 0x80 || (length == 2 && byte(i) >= 0xC2 && byte(i) <= 0xDF);
        result += passes ? text.substr(i, length) : "?";
    }
    return result;
}

class CairoContext final : public COffscreenContext {
public:
    explicit CairoContext(CSize size)
        : COffscreenContext(size), pixels_(static_cast<size_t>(size.width) * size.height),
          surface_(surfaceOver(pixels_.data(), size, CAIRO_FORMAT_RGB24)),
          painter_(cairo_create(surface_.get()), cairo_destroy) {
        selectFontFace();
    }

    std::span<uint32_t> pixels() override {
        cairo_surface_flush(surface_.get());
        return pixels_;
    }

    void setClip(const CRect& area) override {
        COffscreenContext::setClip(area);
        cairo_reset_clip(cr());
        addRect(area);
        cairo_clip(cr());
    }

    void fillRect(const CRect& area, CColor colour) override {
        setColour(colour);
        addRect(area);
        cairo_fill(cr());
    }

    void drawBitmap(const CBitmap& bitmap, const CRect& area, CPoint source) override {
        if (bitmap.pixels() == nullptr)
            return;
        const Surface picture = surfaceOver(bitmap.pixels(), bitmap.size(), CAIRO_FORMAT_ARGB32);
        cairo_set_source_surface(cr(), picture.get(), area.left - source.x, area.top - source.y);
        addRect(area);
        cairo_fill(cr());
        setColour(kBlack); // lets go of the bitmap's memory
    }

    void drawString(std::string_view text, CPoint baseline, Font font, CColor colour) override {
        setColour(colour);
        cairo_set_font_size(cr(), font);
        cairo_move_to(cr(), baseline.x, baseline.y);
        cairo_show_text(cr(), wellFormed(text).c_str());
        cairo_new_path(cr());
    }

    int stringWidth(std::string_view text, Font font) override {
        cairo_set_font_size(cr(), font);
        cairo_text_extents_t extents{};
        cairo_text_extents(cr(), wellFormed(text).c_str(), &extents);
        return static_cast<int>(std::lround(extents.x_advance));
    }

private:
    cairo_t* cr() const { return painter_.get(); }

    void selectFontFace() {
        cairo_select_font_face(cr(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_set_font_options(cr(), options);
        cairo_font_options_destroy(options);
    }

    void setColour(CColor colour) {
        cairo_set_source_rgb(cr(), colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    }

    void addRect(const CRect& area) {
        if (!area.empty())
            cairo_rectangle(cr(), area.left, area.top, area.width(), area.height());
    }

    std::vector<uint32_t> pixels_;
    Surface surface_;
    Painter painter_;
};

} // namespace

std::unique_ptr<COffscreenContext> COffscreenContext::create(CSize size) {
    return std::make_unique<CairoContext>(size);
}

} // namespace gui
