// A choice among texts, in a list that drops down inside the window. The value is the index of the entry.
#pragma once

#include "platform/gui/control.h"

#include <string>

namespace gui {

class COptionMenu : public CControl {
public:
    /// Takes the size of `face`, which carries the arrow at its right end.
    COptionMenu(CPoint origin, CControlListener& listener, int tag, CBitmap face, std::vector<std::string> entries,
                Align align = Align::centre);

    /// The value truncated, and held within the entries.
    int getIndex() const;
    /// Where an entry lies while the list is down: rows of the menu's size, below it if there is room.
    CRect entryRect(int index) const;

    void draw(CDrawContext& context) override;
    void onPress(CPoint where) override;
    void onMove(CPoint where) override;
    void onRelease(CPoint where) override;
    void onKey(KeyPress press) override;
    CRect overlay() const override;
    void drawOverlay(CDrawContext& context) override;

private:
    int entryCount() const { return static_cast<int>(entries_.size()); }
    void drawEntry(CDrawContext& context, int index, const CRect& row) const;
    void highlight(int index);
    void choose();

    CBitmap face_;
    std::vector<std::string> entries_;
    Align align_;
    int highlighted_ = 0;
};

} // namespace gui
