/*
 * Looks up a packed picture by its number and expands its runs into the pixels that copies of a
 * `CBitmap` share.
 */
#include "platform/gui/bitmap.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace gui {

CBitmap::CBitmap(CSize size, std::vector<uint32_t> pixels) : size_(size) {
    // Missing pixels become zeros and surplus ones are cut off, so the data matches `size`.
    pixels.resize(static_cast<size_t>(size.width) * size.height);
    pixels_ = std::make_shared<const std::vector<uint32_t>>(std::move(pixels));
}

CBitmap Skin::load(int identifier) const {
    constexpr size_t kRunBytes = 1 + sizeof(uint32_t);
    const Entry& entry = find(identifier);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(entry.size.width) * entry.size.height);
    for (std::string_view runs = entry.runs; runs.size() >= kRunBytes; runs.remove_prefix(kRunBytes)) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &runs[1], sizeof pixel);
        // The count goes through uint8_t because a plain char may be signed: 200 would turn
        // negative, then into a huge size.
        pixels.insert(pixels.end(), static_cast<uint8_t>(runs[0]), pixel);
    }
    return {entry.size, std::move(pixels)};
}

const Skin::Entry& Skin::find(int identifier) const {
    const auto entry = std::ranges::find(entries_, identifier, &Entry::identifier);
    if (entry == entries_.end())
        throw std::out_of_range("The skin has no bitmap " + std::to_string(identifier));
    return *entry;
}

} // namespace gui
