/*
 * Holds the drawing that needs no system calls: frames and aligned text, built from a context's
 * own primitives, and smooth lines, blended straight into an offscreen context's pixels. A
 * polyline is cut into segments; each segment yields pixels with a cover from 0 to 256, and the
 * cover decides how far a pixel moves towards the line's colour.
 */
#include "platform/gui/draw_context.h"

#include <cstdlib>

namespace gui {
namespace {

constexpr int kCoverBits = 8;
constexpr int kFullCover = 1 << kCoverBits;

uint32_t blended(uint32_t pixel, CColor colour, int cover) {
    const CColor below = CColor::ofPixel(pixel);
    // Full cover, 256, gives exactly `to`; half cover between 0 and 255 gives 255 * 128 / 256 =
    // 127.
    const auto mix = [&](int from, int to) { return static_cast<uint32_t>(from + (to - from) * cover / kFullCover); };
    return mix(below.red, colour.red) << 16 | mix(below.green, colour.green) << 8 | mix(below.blue, colour.blue);
}

/// Steps along the longer axis and shares each step's cover between the two pixels that the line passes between.
template <typename Plot>
void traceLine(CPoint from, CPoint to, const Plot& plot) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const CPoint across = std::abs(dy) > std::abs(dx) ? CPoint{1, 0} : CPoint{0, 1};
    // Starts at 1 because the caller has already plotted `from`, alone or as the end of the
    // previous segment. Two equal points make no step, and so no division by zero.
    for (int step = 1; step <= steps; ++step) {
        // Positions in 256ths of a pixel. From (0, 0) to (4, 2), step 1 gives x = 256 and y = 128,
        // so (1, 0) and (1, 1) get 128 each.
        const int x = dx * kFullCover * step / steps, y = dy * kFullCover * step / steps;
        const int beyond = (x | y) & (kFullCover - 1); // one of the two is whole
        // The shift rounds down for negative offsets too, in keeping with the mask above: -64
        // becomes pixel -1 with 192 beyond it.
        const CPoint pixel = from + CPoint{x >> kCoverBits, y >> kCoverBits};
        plot(pixel, kFullCover - beyond);
        plot(pixel + across, beyond);
    }
}

} // namespace

void CDrawContext::frameRect(const CRect& area, CColor colour) {
    fillRect({area.left, area.top, area.right, area.top + 1}, colour);
    fillRect({area.left, area.bottom - 1, area.right, area.bottom}, colour);
    fillRect({area.left, area.top, area.left + 1, area.bottom}, colour);
    fillRect({area.right - 1, area.top, area.right, area.bottom}, colour);
}

void CDrawContext::drawText(std::string_view text, const CRect& box, const TextStyle& style) {
    // About three quarters of the font's height: 8 for 11. In a box 20 high the baseline is then
    // 14 below the top, with 6 rows free above the capitals and 6 below.
    const int capitalHeight = (style.font * 3 + 1) / 4;
    const int baseline = box.top + (box.height() + capitalHeight) / 2;
    drawString(text, {textLeft(text, box, style), baseline}, style.font, style.colour);
}

int CDrawContext::textLeft(std::string_view text, const CRect& box, const TextStyle& style) {
    if (style.align == Align::left)
        return box.left;
    const int slack = box.width() - stringWidth(text, style.font);
    // The slack is negative for text wider than the box: centred text then sticks out on both
    // sides, right-aligned text on the left.
    return box.left + (style.align == Align::centre ? slack / 2 : slack);
}

void COffscreenContext::drawPolyline(std::span<const CPoint> points, CColor colour) {
    const std::span<uint32_t> canvas = pixels();
    const auto plot = [&](CPoint where, int cover) {
        // Half the steps of a line that runs straight along an axis give the neighbour nothing.
        if (cover > 0 && clip_.contains(where)) {
            // `clip_` lies within the canvas, so the test above also keeps this index in range.
            uint32_t& target = canvas[where.y * size_.width + where.x];
            target = blended(target, colour, cover);
        }
    };
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            plot(points[i], kFullCover);
        else
            traceLine(points[i - 1], points[i], plot);
    }
}

} // namespace gui
