/*
 * Draws a level as a bar of green, yellow and red, with a line for a second level. Incoming levels
 * are cut to whole decibels within the scale; drawing then sends the level, the colour limits and
 * the marker through one mapping to rows, so they line up.
 */
#include "editor/bargraph.h"

#include <array>

namespace tessaron {

using namespace gui;

namespace {

struct Segment {
    int fromDb, toDb;
    double shareOfHeight;
};

constexpr std::array<Segment, 3> kScale{
    {{Bargraph::kMinDb, -60, 0.25}, {-60, -30, 0.25}, {-30, Bargraph::kMaxDb, 0.5}}};
constexpr int kYellowFromDb = -12;
constexpr int kRedFromDb = -3;

} // namespace

int Bargraph::onScale(float levelDb) {
    return levelDb > kMinDb ? static_cast<int>(std::min<float>(levelDb, kMaxDb)) : kMinDb;
}

// Adds up the part of each segment that the level fills. In a meter 144 pixels high, -45 dB fills
// 36 pixels of the first and 18 of the second, which gives row 90. The bottom level would give 144
// and is held at 142.
int Bargraph::levelToPixel(int levelDb) const {
    const int height = rect().height();
    int row = height;
    for (const auto [fromDb, toDb, share] : kScale) {
        const auto pixelsPerDb = static_cast<float>(height * share / (toDb - fromDb));
        row -= static_cast<int>(static_cast<double>(pixelsPerDb) * (std::clamp(levelDb, fromDb, toDb) - fromDb));
    }
    return std::max(0, std::min(row, height - 2));
}

void Bargraph::draw(CDrawContext& context) {
    const auto [left, top, right, bottom] = rect();
    // Limits above the current level fall on the level's own row, so their colours get no height:
    // at -6 dB red is empty and yellow ends at -6.
    const auto rowOf = [&](int levelDb) { return rect().top + levelToPixel(std::min(levelDb, level_)); };

    context.fillRect({left + 1, top + 1, right, bottom}, kBlack);
    context.fillRect({left + 2, rowOf(kYellowFromDb) + 1, right - 1, bottom - 1}, kGreen);
    context.fillRect({left + 1, rowOf(kRedFromDb), right - 1, rowOf(kYellowFromDb)}, kYellow);
    context.fillRect({left + 1, rowOf(kMaxDb), right - 1, rowOf(kRedFromDb)}, kRed);
    if (markerOn) {
        const int row = top + levelToPixel(markerLevel_);
        context.fillRect({left + 1, row - 1, right - 1, row + 1}, kRed);
    }
}

} // namespace tessaron
