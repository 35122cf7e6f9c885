/*
 * Draws the one state of a stacked bitmap that a view's value or press selects. The constructors
 * make each view as large as a single state, and drawing relies on that.
 */
#include "platform/gui/buttons.h"

#include <cmath>

namespace gui {
namespace {

void drawState(CDrawContext& context, const CBitmap& states, const CRect& rect, int state) {
    // Three states in a bitmap 60 high make a view 20 high, so state 2 begins at row 40.
    context.drawBitmap(states, rect, {0, state * rect.height()});
}

} // namespace

CMovieBitmap::CMovieBitmap(CPoint origin, CBitmap images, int imageCount)
    : CView(CRect::at(origin, images.stateSize(imageCount))), images_(std::move(images)), imageCount_(imageCount) {}

void CMovieBitmap::setValue(float value) {
    // With five images, 0.6 gives 2.4 and shows image 2.
    change(shown_, static_cast<int>(std::lround(limited(value, 1) * static_cast<float>(imageCount_ - 1))));
}

void CMovieBitmap::draw(CDrawContext& context) { drawState(context, images_, rect(), shown_); }

BitmapButton::BitmapButton(CPoint origin, CControlListener& listener, int tag, CBitmap states, int stateCount)
    : CControl(CRect::at(origin, states.stateSize(stateCount)), listener, tag), states_(std::move(states)) {}

void BitmapButton::draw(CDrawContext& context) { drawState(context, states_, rect(), state()); }

void CKickButton::onRelease(CPoint where) {
    // Comes before the reports, whose listener may remove the button.
    change(held_, false);
    if (!rect().contains(where))
        return;
    report(1);
    report(0);
}

} // namespace gui
