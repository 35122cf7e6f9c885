/*
 * Converts between the value, the handle's place and the pointer along one axis. `handleRect` goes
 * from value to pixels and `moveHandleTo` goes back, both through `oriented`. A press begins an
 * edit and stores in `grip_` where the handle is held, moves keep that distance, and a release or
 * interruption ends the edit.
 */
#include "platform/gui/slider.h"

#include <cmath>

namespace gui {

CSlider::CSlider(const CRect& rect, CControlListener& listener, int tag, CBitmap handle, CBitmap track, ZeroAt zeroAt)
    : CControl(rect, listener, tag), handle_(std::move(handle)), track_(std::move(track)), zeroAt_(zeroAt) {}

float CSlider::oriented(float value) const {
    const bool reversed = zeroAt_ == ZeroAt::right || zeroAt_ == ZeroAt::bottom;
    // Reversing twice gives the value back, so one function serves both ways: with zero at the
    // bottom and a travel of 100, 0.25 lies at 75, and 75 yields 0.25.
    return reversed ? 1 - limited(value, 1) : limited(value, 1);
}

CRect CSlider::handleRect() const {
    const auto distance = static_cast<int>(std::lround(oriented(getValue()) * static_cast<float>(travel())));
    return CRect::at(rect().origin() + offset(distance), handle_.size());
}

void CSlider::draw(CDrawContext& context) {
    const int length = along(rect().size());
    // The halves meet for odd lengths too: 101 pixels split into 50 near and 51 far.
    const CRect farHalf = rect().moved(offset(length / 2)).intersection(rect());
    const CRect nearHalf = rect().moved(offset(length / 2 - length)).intersection(rect());
    context.drawBitmap(track_, nearHalf, {});
    context.drawBitmap(track_, farHalf, offset(along(track_.size()) - along(farHalf.size())));
    context.drawBitmap(handle_, handleRect(), {});
}

// Taking hold of the handle keeps the value, which may lie between two pixels; a press beside it fetches the handle.
void CSlider::onPress(CPoint where) {
    listener().controlBeginEdit(*this);
    const CRect handle = handleRect();
    const bool onHandle = handle.contains(where);
    pointer_ = along(where);
    grip_ = onHandle ? pointer_ - along(handle.origin()) : along(handle.size()) / 2;
    if (!onHandle)
        moveHandleTo(pointer_ - grip_);
}

void CSlider::onMove(CPoint where) {
    if (std::exchange(pointer_, along(where)) != along(where))
        moveHandleTo(pointer_ - grip_);
}

void CSlider::moveHandleTo(int position) {
    const float value = oriented(static_cast<float>(position - along(rect().origin())) / static_cast<float>(travel()));
    if (value != getValue())
        report(value);
}

} // namespace gui
