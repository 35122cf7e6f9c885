// Sliders with a value of 0..1. The handle travels the length of the rectangle less its own.
#pragma once

#include "platform/gui/control.h"

namespace gui {

class CSlider : public CControl {
public:
    /// The end at which the handle stands for the value 0; it also sets the slider's direction.
    enum class ZeroAt { left, right, top, bottom };

    /// A `track` longer than the slider is shortened in its middle.
    CSlider(const CRect& rect, CControlListener& listener, int tag, CBitmap handle, CBitmap track, ZeroAt zeroAt);

    CRect handleRect() const;

    void draw(CDrawContext& context) override;
    void onPress(CPoint where) override;
    void onMove(CPoint where) override;
    void onRelease(CPoint) override { listener().controlEndEdit(*this); }
    void onInterrupted() override { listener().controlEndEdit(*this); }

private:
    bool isHorizontal() const { return zeroAt_ == ZeroAt::left || zeroAt_ == ZeroAt::right; }
    int along(CPoint point) const { return isHorizontal() ? point.x : point.y; }
    int along(CSize size) const { return isHorizontal() ? size.width : size.height; }
    CPoint offset(int distance) const { return isHorizontal() ? CPoint{distance, 0} : CPoint{0, distance}; }
    int travel() const { return std::max(along(rect().size()) - along(handle_.size()), 1); }
    /// Turns a value into the handle's share of the travel, and back.
    float oriented(float value) const;
    void moveHandleTo(int position);

    CBitmap handle_;
    CBitmap track_;
    ZeroAt zeroAt_;
    int grip_ = 0;    ///< from the handle's edge to the pointer
    int pointer_ = 0; ///< where the pointer was last seen
};

} // namespace gui
