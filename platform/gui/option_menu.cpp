/*
 * Shows the current entry on the menu's face and, while the menu has the focus, all entries in an
 * overlay. The focus is what marks the list as down: `onPress` takes it, and a choice, Escape or a
 * press elsewhere gives it up. Pointer and arrow keys change only `highlighted_`, which `choose`
 * then reports as the value.
 */
#include "platform/gui/option_menu.h"

#include "platform/gui/palette.h"

namespace gui {

COptionMenu::COptionMenu(CPoint origin, CControlListener& listener, int tag, CBitmap face,
                         std::vector<std::string> entries, Align align)
    : CControl(CRect::at(origin, face.size()), listener, tag), face_(std::move(face)), entries_(std::move(entries)),
      align_(align) {
    // One blank entry keeps the last index at 0 or above, so `getIndex` and `drawEntry` have a
    // valid entry to use.
    if (entries_.empty())
        entries_.emplace_back();
}

int COptionMenu::getIndex() const {
    return static_cast<int>(limited(getValue(), static_cast<float>(entryCount() - 1)));
}

CRect COptionMenu::overlay() const {
    const int height = entryCount() * rect().height();
    // Five entries of height 20 need 100 pixels. In a frame that ends at 300, a menu from 230 to
    // 250 would reach 350, so its list goes above, from 130 to 230.
    const bool fitsBelow = rect().bottom + height <= frameRect().bottom;
    return CRect::at({rect().left, fitsBelow ? rect().bottom : rect().top - height}, {rect().width(), height});
}

CRect COptionMenu::entryRect(int index) const {
    return CRect::at(overlay().origin() + CPoint{0, index * rect().height()}, rect().size());
}

void COptionMenu::draw(CDrawContext& context) {
    context.drawBitmap(face_, rect(), {});
    drawEntry(context, getIndex(), rect());
}

void COptionMenu::drawOverlay(CDrawContext& context) {
    context.fillRect(overlay(), palette::kList);
    context.fillRect(entryRect(highlighted_), palette::kAccent);
    for (int index = 0; index < entryCount(); ++index)
        drawEntry(context, index, entryRect(index));
    context.frameRect(overlay(), palette::kFieldEdge);
}

void COptionMenu::drawEntry(CDrawContext& context, int index, const CRect& row) const {
    constexpr int kMargin = 4;
    constexpr int kArrowWidth = 14;
    context.drawText(entries_[index], {row.left + kMargin, row.top, row.right - kArrowWidth, row.bottom},
                     {.colour = kBlack, .align = align_});
}

void COptionMenu::onPress(CPoint where) {
    if (!hasFocus()) {
        highlighted_ = getIndex();
        takeFocus();
    } else if (overlay().contains(where)) {
        onMove(where);
    } else {
        releaseFocus();
    }
}

void COptionMenu::onMove(CPoint where) {
    if (hasFocus() && overlay().contains(where))
        highlight((where.y - overlay().top) / rect().height());
}

void COptionMenu::onRelease(CPoint where) {
    // Letting go on the face after the opening press leaves the list down; dragging from there
    // onto an entry and letting go chooses it.
    if (hasFocus() && overlay().contains(where)) {
        onMove(where);
        choose();
    }
}

void COptionMenu::onKey(KeyPress press) {
    switch (press.key) {
    case Key::up: highlight(std::max(highlighted_ - 1, 0)); break;
    case Key::down: highlight(std::min(highlighted_ + 1, entryCount() - 1)); break;
    case Key::enter: choose(); break;
    case Key::escape: releaseFocus(); break;
    default: break;
    }
}

void COptionMenu::highlight(int index) {
    if (std::exchange(highlighted_, index) != index)
        invalidate(overlay());
}

void COptionMenu::choose() {
    // The list is closed before the value is reported; `highlighted_` keeps its index without the
    // focus.
    releaseFocus();
    report(static_cast<float>(highlighted_));
}

} // namespace gui
