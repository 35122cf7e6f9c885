// Pictures, and the skins that the build embeds them in (see resources/README.md).
#pragma once

#include "platform/gui/geometry.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace gui {

/// An immutable picture; copies share the pixels.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(CSize size, std::vector<uint32_t> pixels);

    CSize size() const { return size_; }
    /// The size of one of `stateCount` pictures that are stacked from top to bottom.
    CSize stateSize(int stateCount) const { return {size_.width, size_.height / stateCount}; }
    /// 0xAARRGGBB with the alpha multiplied in, row by row from the top.
    const uint32_t* pixels() const { return pixels_ ? pixels_->data() : nullptr; }

private:
    CSize size_;
    std::shared_ptr<const std::vector<uint32_t>> pixels_;
};

/// The packed bitmaps of one deliverable. An unknown identifier throws std::out_of_range.
class Skin {
public:
    struct Entry {
        int identifier;
        CSize size;
        std::string_view runs; ///< five bytes each: a count, then blue, green, red and alpha
    };

    constexpr explicit Skin(std::span<const Entry> entries) : entries_(entries) {}

    CSize size(int identifier) const { return find(identifier).size; }
    CBitmap load(int identifier) const;

private:
    const Entry& find(int identifier) const;

    std::span<const Entry> entries_;
};

} // namespace gui
