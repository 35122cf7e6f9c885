// A rectangle of a frame that draws itself and may take input. Views belong to the user-interface thread.
#pragma once

#include "platform/gui/window.h"

#include <utility>

namespace gui {

class CFrame;

class CView {
public:
    explicit CView(const CRect& rect) : rect_(rect) {}
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;
    virtual ~CView() = default;

    const CRect& rect() const { return rect_; }
    bool isVisible() const { return visible_; }
    /// A hidden view is not drawn and takes no input.
    void setVisible(bool visible);
    /// Has the view drawn again when the frame next paints.
    void invalidate() { invalidate(rect_); }

    /// In the frame's coordinates, clipped to the view.
    virtual void draw(CDrawContext& context) = 0;

    /// The view that is pressed receives every move up to the release, wherever the pointer goes.
    virtual void onPress(CPoint /*where*/) {}
    virtual void onMove(CPoint /*where*/) {}
    virtual void onRelease(CPoint /*where*/) {}

    /// Keys go to the view that has the focus.
    virtual void onKey(KeyPress /*press*/) {}
    /// The user has turned to something else.
    virtual void onFocusLost() {}
    /// The view was hidden or removed, or its window closed, while it was pressed or had the focus.
    virtual void onInterrupted() {}

    /// The view that has the focus may cover others with an overlay; it then receives all pointer input.
    virtual CRect overlay() const { return {}; }
    virtual void drawOverlay(CDrawContext& /*context*/) {}

protected:
    void invalidate(const CRect& area);
    /// Assigns, and invalidates the view if that changed anything.
    template <typename T>
    void change(T& member, std::type_identity_t<T> value) {
        if (member == value)
            return;
        member = std::move(value);
        invalidate();
    }

    bool isShown() const { return frame_ != nullptr && visible_; }
    bool hasFocus() const;
    void takeFocus();
    void releaseFocus();
    CRect frameRect() const;

private:
    friend class CFrame;

    CRect rect_;
    CFrame* frame_ = nullptr;
    bool visible_ = true;
};

} // namespace gui
