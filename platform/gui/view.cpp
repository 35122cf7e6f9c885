/*
 * Passes a view's requests for focus and repainting to the frame that holds it; without a frame
 * they do nothing.
 */
#include "platform/gui/view.h"

#include "platform/gui/frame.h"

namespace gui {

void CView::setVisible(bool visible) {
    if (visible == visible_)
        return;
    if (frame_ != nullptr)
        frame_->withdraw(*this);
    visible_ = visible;
    // Takes effect only when the view is being shown, because `isShown` is already false for one
    // just hidden.
    invalidate();
}

void CView::invalidate(const CRect& area) {
    if (isShown())
        frame_->invalidate(area);
}

bool CView::hasFocus() const { return frame_ != nullptr && frame_->focused_ == this; }

void CView::takeFocus() {
    if (frame_ != nullptr)
        frame_->setFocus(this);
}

void CView::releaseFocus() {
    if (hasFocus())
        frame_->setFocus(nullptr);
}

CRect CView::frameRect() const { return frame_ != nullptr ? frame_->rect() : rect_; }

} // namespace gui
