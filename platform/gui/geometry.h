// Points, rectangles and colours. All coordinates are whole pixels from the window's top left corner.
#pragma once

#include <algorithm>
#include <cstdint>

namespace gui {

struct CPoint {
    int x = 0, y = 0;

    constexpr CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int width = 0, height = 0;

    bool operator==(const CSize&) const = default;
};

/// The right and bottom edges lie outside.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static constexpr CRect at(CPoint origin, CSize size) {
        // The origin (10, 20) and the size 30 by 40 give {10, 20, 40, 60}.
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr CSize size() const { return {width(), height()}; }
    constexpr CPoint origin() const { return {left, top}; }
    // Halves are cut off: for edges 0 and 3 the centre is 1.
    constexpr CPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Also true of reversed edges, which `intersection` produces for rectangles that lie apart.
    constexpr bool empty() const { return right <= left || bottom <= top; }
    // Since right and bottom are excluded, rectangles that share an edge have no pixel in common.
    constexpr bool contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool overlaps(const CRect& other) const { return !intersection(other).empty(); }

    constexpr CRect moved(CPoint by) const { return at(origin() + by, size()); }
    // Negative amounts enlarge the rectangle; more than half the width or height reverses its
    // edges and leaves it empty.
    constexpr CRect inset(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }
    constexpr CRect intersection(const CRect& r) const {
        // {0, 0, 10, 10} and {20, 0, 30, 10} give {20, 0, 10, 10}, whose width is -10, so test
        // `empty()` before using the size.
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
    }
    constexpr CRect united(const CRect& r) const {
        // The smallest rectangle around both, gaps included. An empty one is not ignored: {0, 0,
        // 0, 0} and {5, 5, 9, 9} give {0, 0, 9, 9}.
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
    }

    bool operator==(const CRect&) const = default;
};

struct CColor {
    uint8_t red = 0, green = 0, blue = 0;

    /// From 0x??RRGGBB.
    static constexpr CColor ofPixel(uint32_t pixel) {
        // Each cast keeps the low eight bits, which drops the top byte: 0xFF302010 gives red 0x30,
        // green 0x20 and blue 0x10.
        return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
    }

    bool operator==(const CColor&) const = default;
};

inline constexpr CColor kBlack{0, 0, 0};
inline constexpr CColor kWhite{255, 255, 255};
inline constexpr CColor kRed{255, 0, 0};
inline constexpr CColor kGreen{0, 255, 0};
inline constexpr CColor kYellow{255, 255, 0};

} // namespace gui
