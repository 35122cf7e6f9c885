// A field for typing a value. A click selects its text; Enter or turning to something else reports what was typed,
// Escape discards it. A text that the user did not touch is not reported.
#pragma once

#include "platform/gui/control.h"

#include <string>

namespace gui {

class CTextEdit : public CControl {
public:
    CTextEdit(const CRect& rect, CControlListener& listener, int tag,
              const TextStyle& style = {.colour = kGreen, .align = Align::right})
        : CControl(rect, listener, tag), style_(style) {}

    const std::string& getText() const { return text_; }
    /// Does not disturb what the user is typing.
    void setText(std::string text) { change(text_, std::move(text)); }

    void draw(CDrawContext& context) override;
    void onPress(CPoint where) override;
    void onKey(KeyPress press) override;
    void onFocusLost() override;

private:
    struct Draft {
        std::string text;
        size_t caret = 0;
        bool selected = false; ///< the whole text
        bool touched = false;

        void moveCaret(size_t position);
        void replace(size_t from, size_t count, std::string_view with);
    };

    void drawDraft(CDrawContext& context, const CRect& box);

    TextStyle style_;
    std::string text_;
    Draft draft_;
    std::vector<int> caretColumns_; ///< of each position in the draft, as last drawn
};

} // namespace gui
