// The contents of a window: it owns the views, hands them their input and paints what has changed. [UI thread]
//
//     auto& save = frame.add<CKickButton>(CPoint{634, 271}, listener, kSaveTag, skin.load(110));
#pragma once

#include "platform/gui/view.h"

namespace gui {

class CFrame {
public:
    /// Without a window, the frame paints into its back buffer alone and takes its input from `dispatch`.
    explicit CFrame(CSize size, std::unique_ptr<Window> window = nullptr);
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;

    CRect rect() const { return CRect::at({}, backBuffer_->size()); }
    void setBackground(CBitmap background);

    /// Later views lie above earlier ones.
    template <typename View, typename... Arguments>
    View& add(Arguments&&... arguments) {
        return static_cast<View&>(adopt(std::make_unique<View>(std::forward<Arguments>(arguments)...)));
    }
    /// During an event, the view goes at once but is deleted only afterwards.
    void remove(CView& view);
    void removeAll();

    /// Dispatches what the window has to report.
    void pumpEvents();
    void dispatch(const Event& event);
    bool wantsKeys() const { return focused_ != nullptr; }

    void invalidate(CRect area);
    /// Draws and shows the invalid areas; false when there were none.
    bool paint();
    COffscreenContext& backBuffer() { return *backBuffer_; }

private:
    friend class CView;

    CView& adopt(std::unique_ptr<CView> view);
    void withdraw(CView& view);
    void setFocus(CView* view);
    CView* overlaying() const;
    CView* viewAt(CPoint where) const;

    void route(const Event& event);
    void press(CPoint where);
    void loseFocus();
    void draw(const CRect& area);

    std::unique_ptr<COffscreenContext> backBuffer_;
    std::unique_ptr<Window> window_;
    CBitmap background_;
    std::vector<std::unique_ptr<CView>> views_;
    std::vector<std::unique_ptr<CView>> removed_;
    std::vector<CRect> invalid_;
    CView* pressed_ = nullptr;
    CView* focused_ = nullptr;
    bool dispatching_ = false;
};

} // namespace gui
