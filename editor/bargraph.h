// A vertical level meter for -96..0 dB in whole decibels, with a marker line for a second level. [UI thread]
//
// The lowest 36 dB take the bottom quarter, the next 30 dB the second quarter and the top 30 dB the upper half.
#pragma once

#include "platform/gui/view.h"

namespace tessaron {

class Bargraph : public gui::CView {
public:
    static constexpr int kMinDb = -96;
    static constexpr int kMaxDb = 0;

    explicit Bargraph(const gui::CRect& rect) : CView(rect) {}

    /// Levels are truncated and held within the range; minus infinity shows the bottom.
    void setLevel(float levelDb) { change(level_, onScale(levelDb)); }
    void setMarker(float levelDb) { change(markerLevel_, onScale(levelDb)); }
    /// The row, counted down from the top edge.
    int levelToPixel(int levelDb) const;

    void draw(gui::CDrawContext& context) override;

    bool markerOn = true;

private:
    static int onScale(float levelDb);

    int level_ = kMinDb;
    int markerLevel_ = kMinDb;
};

} // namespace tessaron
