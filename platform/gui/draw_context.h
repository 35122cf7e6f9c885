// What views draw on. Each system derives from `COffscreenContext` and implements its `create`.
#pragma once

#include "platform/gui/bitmap.h"

namespace gui {

/// Arial, or a face with its metrics; the value is the height in pixels.
enum Font { kNormalFontVerySmall = 9, kNormalFontSmall = 11, kNormalFont = 12 };

enum class Align { left, centre, right };

struct TextStyle {
    CColor colour = kWhite;
    Align align = Align::left;
    Font font = kNormalFontSmall;
};

class CDrawContext {
public:
    virtual ~CDrawContext() = default;

    /// Nothing is drawn outside `area` until the next call.
    virtual void setClip(const CRect& area) = 0;
    virtual void fillRect(const CRect& area, CColor colour) = 0;
    /// A smooth line one pixel wide through the centres of the given pixels.
    virtual void drawPolyline(std::span<const CPoint> points, CColor colour) = 0;
    /// Blends the part of the bitmap that begins at `source` over `area`.
    virtual void drawBitmap(const CBitmap& bitmap, const CRect& area, CPoint source) = 0;
    /// UTF-8 text from the left end of its baseline.
    virtual void drawString(std::string_view text, CPoint baseline, Font font, CColor colour) = 0;
    virtual int stringWidth(std::string_view text, Font font) = 0;

    /// The outermost pixels of `area`.
    void frameRect(const CRect& area, CColor colour);
    /// One line, centred vertically in `box`.
    void drawText(std::string_view text, const CRect& box, const TextStyle& style);
    /// The column at which `drawText` begins.
    int textLeft(std::string_view text, const CRect& box, const TextStyle& style);
};

/// A context that draws into memory; it needs no display.
class COffscreenContext : public CDrawContext {
public:
    /// Black at first.
    static std::unique_ptr<COffscreenContext> create(CSize size);

    CSize size() const { return size_; }
    /// 0x??RRGGBB, row by row from the top, with everything drawn so far.
    virtual std::span<uint32_t> pixels() = 0;
    CColor pixel(CPoint where) { return CColor::ofPixel(pixels()[where.y * size_.width + where.x]); }

    /// A system's override calls this one too.
    void setClip(const CRect& area) override { clip_ = area.intersection(CRect::at({}, size_)); }
    /// Straight into the pixels: a general stroker takes many times as long over a jagged spectrum.
    void drawPolyline(std::span<const CPoint> points, CColor colour) final;

protected:
    explicit COffscreenContext(CSize size) : size_(size), clip_(CRect::at({}, size)) {}

private:
    CSize size_;
    CRect clip_;
};

} // namespace gui
