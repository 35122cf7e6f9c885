/*
 * Keeps the text being typed apart from the one reported. The press that takes the focus copies
 * `text_` into `draft_`, and keys edit only that copy until `onFocusLost` stores it and tells the
 * listener. Drawing the draft also records the column of each caret position, which the next press
 * searches for the nearest one.
 */
#include "platform/gui/text_edit.h"

#include "platform/gui/palette.h"

#include <cstdlib>

namespace gui {
namespace {

constexpr size_t kLongestText = 32;
constexpr int kMargin = 4;

} // namespace

void CTextEdit::Draft::moveCaret(size_t position) {
    caret = std::min(position, text.size());
    selected = false;
}

void CTextEdit::Draft::replace(size_t from, size_t count, std::string_view with) {
    // A selection spans the whole text, so typing, backspace and erase alike replace all of it.
    if (selected) {
        from = 0;
        count = text.size();
    }
    // Characters about to be removed count as free room. A full text of 32 refuses one more, since
    // 33 exceeds 32, but when it is selected the limit is 64 and the new character replaces it.
    if (text.size() + with.size() > kLongestText + count)
        return;
    text.replace(from, count, with);
    moveCaret(from + with.size());
    touched = true;
}

void CTextEdit::draw(CDrawContext& context) {
    const CRect box = rect().inset(kMargin, 0);
    context.fillRect(rect(), palette::kField);
    if (hasFocus())
        drawDraft(context, box);
    else
        context.drawText(text_, box, style_);
    context.frameRect(rect(), hasFocus() ? palette::kAccent : palette::kFieldEdge);
}

void CTextEdit::drawDraft(CDrawContext& context, const CRect& box) {
    const std::string_view text = draft_.text;
    const auto widthUpTo = [&](size_t end) { return context.stringWidth(text.substr(0, end), style_.font); };

    // A text wider than the field scrolls to keep the caret in view.
    const int toCaret = widthUpTo(draft_.caret);
    // In a box from 4 to 96, a left-aligned text 120 wide with the caret at its end would put the
    // caret at 124. It is held at 96, and the first column becomes 96 - 120 = -24.
    const int caret = std::clamp(context.textLeft(text, box, style_) + toCaret, box.left, box.right);
    caretColumns_.clear();
    for (size_t position = 0; position <= text.size(); ++position)
        caretColumns_.push_back(caret - toCaret + widthUpTo(position));

    const CRect letters{caretColumns_.front(), box.top + 2, caretColumns_.back(), box.bottom - 2};
    if (draft_.selected)
        context.fillRect(letters, palette::kSelection);
    context.drawText(text, letters, {.colour = style_.colour, .font = style_.font});
    context.fillRect({caret, letters.top, caret + 1, letters.bottom}, kWhite);
}

void CTextEdit::onPress(CPoint where) {
    if (!hasFocus()) {
        draft_ = {.text = text_, .caret = text_.size(), .selected = true};
        // The old columns belong to an earlier draft; presses place no caret until the new one has
        // been drawn.
        caretColumns_.clear();
        takeFocus();
    } else if (!caretColumns_.empty()) {
        const auto nearest = std::ranges::min_element(caretColumns_, {}, [&](int x) { return std::abs(x - where.x); });
        draft_.moveCaret(nearest - caretColumns_.begin());
        invalidate();
    }
}

void CTextEdit::onKey(KeyPress press) {
    const size_t caret = draft_.caret;
    const size_t previous = caret > 0 ? caret - 1 : 0;
    switch (press.key) {
    case Key::character: draft_.replace(caret, 0, {&press.character, 1}); break;
    case Key::backspace: draft_.replace(previous, caret - previous, ""); break;
    case Key::erase: draft_.replace(caret, 1, ""); break;
    case Key::left: draft_.moveCaret(draft_.selected ? 0 : previous); break;
    // While the text is selected the caret is at its end, so this only drops the selection.
    case Key::right: draft_.moveCaret(caret + 1); break;
    case Key::up:
    case Key::home: draft_.moveCaret(0); break;
    case Key::down:
    case Key::end: draft_.moveCaret(draft_.text.size()); break;
    case Key::escape: releaseFocus(); break;
    case Key::enter:
        releaseFocus();
        onFocusLost();
        break;
    }
    invalidate();
}

void CTextEdit::onFocusLost() {
    if (!draft_.touched)
        return;
    setText(draft_.text);
    listener().valueChanged(*this);
}

} // namespace gui
