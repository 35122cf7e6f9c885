/*
 * Keeps a stack of views and links it to a window in both directions. Events go in through
 * `pumpEvents` or `dispatch` to the view that is pressed, focused or under the pointer; changes
 * come back as invalid areas, which `paint` redraws in the back buffer and presents. Handlers may
 * remove views, even their own, so a view removed during an event is parked in `removed_` until
 * the event is over.
 */
#include "platform/gui/frame.h"

namespace gui {
namespace {

// Clears the flag on each way out, exceptions included. It does not restore an earlier value, so
// uses of one flag must not nest.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

CFrame::CFrame(CSize size, std::unique_ptr<Window> window)
    : backBuffer_(COffscreenContext::create(size)), window_(std::move(window)), invalid_{rect()} {}

void CFrame::setBackground(CBitmap background) {
    background_ = std::move(background);
    invalidate(rect());
}

CView& CFrame::adopt(std::unique_ptr<CView> view) {
    view->frame_ = this;
    view->invalidate();
    return *views_.emplace_back(std::move(view));
}

void CFrame::remove(CView& view) {
    withdraw(view);
    // Searched only now, since `withdraw` calls into the view and the list may have changed.
    const auto owner = std::ranges::find(views_, &view, &std::unique_ptr<CView>::get);
    if (owner == views_.end())
        return;
    view.frame_ = nullptr;
    // A method of this view may still be running, so it must outlive the event.
    if (dispatching_)
        removed_.push_back(std::move(*owner));
    views_.erase(owner);
}

void CFrame::removeAll() {
    while (!views_.empty())
        remove(*views_.back());
}

void CFrame::withdraw(CView& view) {
    view.invalidate();
    if (pressed_ != &view && focused_ != &view)
        return;
    if (pressed_ == &view)
        pressed_ = nullptr;
    view.releaseFocus();
    view.onInterrupted();
}

void CFrame::setFocus(CView* view) {
    // Covers the old and the new holder. The overlay is invalidated separately because it may
    // reach beyond its view.
    for (CView* changed : {std::exchange(focused_, view), view}) {
        if (changed != nullptr) {
            changed->invalidate();
            invalidate(changed->overlay());
        }
    }
    if (window_)
        window_->holdKeyboard(wantsKeys());
}

CView* CFrame::overlaying() const { return focused_ != nullptr && !focused_->overlay().empty() ? focused_ : nullptr; }

CView* CFrame::viewAt(CPoint where) const {
    // Searches from the back, as later views lie on top.
    const auto hit = std::find_if(views_.rbegin(), views_.rend(),
                                  [&](const auto& view) { return view->isVisible() && view->rect().contains(where); });
    return hit == views_.rend() ? nullptr : hit->get();
}

void CFrame::pumpEvents() {
    // A host may idle from within a call that a control has caused.
    if (!window_ || dispatching_)
        return;
    // Only the last of a series of moves counts, since each may cost the editor a filter design.
    std::optional<Event> next = window_->nextEvent();
    while (next) {
        const Event event = *next;
        // Looks one event ahead: press, move, move, release is dispatched as press, second move,
        // release.
        next = window_->nextEvent();
        if (event.type != Event::Type::move || !next || next->type != Event::Type::move)
            dispatch(event);
    }
}

void CFrame::dispatch(const Event& event) {
    if (dispatching_)
        return;
    const ScopedFlag inEvent(dispatching_);
    route(event);
    // No view's method is left on the stack here, so the removed views can be deleted.
    removed_.clear();
}

void CFrame::route(const Event& event) {
    switch (event.type) {
    case Event::Type::press: press(event.where); break;
    case Event::Type::move:
        // A pressed view keeps receiving moves outside its rectangle; with none pressed, they go
        // to an open overlay.
        if (CView* view = pressed_ != nullptr ? pressed_ : overlaying())
            view->onMove(event.where);
        break;
    case Event::Type::release:
        // The press ends before the handler runs, so a handler that removes views finds none
        // pressed.
        if (CView* view = std::exchange(pressed_, nullptr))
            view->onRelease(event.where);
        break;
    case Event::Type::key:
        if (focused_ != nullptr)
            focused_->onKey(event.key);
        break;
    case Event::Type::focusLost: loseFocus(); break;
    case Event::Type::exposed: invalidate(rect()); break;
    }
}

void CFrame::press(CPoint where) {
    if (pressed_ != nullptr)
        return;
    // Losing the focus may commit a text, and that may change the views.
    if (overlaying() == nullptr && viewAt(where) != focused_)
        loseFocus();
    // Looks the view up again, as `loseFocus` may have changed what lies there.
    pressed_ = focused_ != nullptr ? focused_ : viewAt(where);
    if (pressed_ != nullptr)
        pressed_->onPress(where);
}

void CFrame::loseFocus() {
    if (CView* view = focused_) {
        // The focus goes first, so `onFocusLost` can remove the view without being called again.
        setFocus(nullptr);
        view->onFocusLost();
    }
}

void CFrame::invalidate(CRect area) {
    area = area.intersection(rect());
    if (area.empty())
        return;
    const auto overlapsArea = [&](const CRect& other) { return other.overlaps(area); };
    // Keeps the areas free of overlaps. The search restarts after each merge because the grown
    // area may reach others: {8, 2, 12, 8} misses {0, 6, 4, 10}, but meets it once united with {0,
    // 0, 10, 4}.
    for (auto other = invalid_.end(); (other = std::ranges::find_if(invalid_, overlapsArea)) != invalid_.end();) {
        area = area.united(*other);
        invalid_.erase(other);
    }
    invalid_.push_back(area);
}

bool CFrame::paint() {
    // Emptied before drawing, so that anything invalidated meanwhile waits for the next `paint`.
    const std::vector<CRect> areas = std::exchange(invalid_, {});
    for (const CRect& area : areas) {
        draw(area);
        if (window_)
            window_->present(*backBuffer_, area);
    }
    return !areas.empty();
}

void CFrame::draw(const CRect& area) {
    CDrawContext& context = *backBuffer_;
    context.setClip(area);
    context.fillRect(area, kBlack);
    context.drawBitmap(background_, area, area.origin());
    for (const auto& view : views_) {
        if (view->isVisible() && view->rect().overlaps(area)) {
            // Narrowed for each view, so none can draw over its neighbours or outside the area
            // being painted.
            context.setClip(view->rect().intersection(area));
            view->draw(context);
        }
    }
    // Drawn last, to lie above views that were added later than its own.
    if (CView* view = overlaying(); view != nullptr && view->overlay().overlaps(area)) {
        context.setClip(view->overlay().intersection(area));
        view->drawOverlay(context);
    }
}

} // namespace gui
