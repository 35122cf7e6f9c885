#include "platform/gui/draw_context.h"

namespace gui {

void CDrawContext::frameRect(const CRect& area, CColor colour) {
    fillRect({area.left, area.top, area.right, area.top + 1}, colour);
    fillRect({area.left, area.bottom - 1, area.right, area.bottom}, colour);
    fillRect({area.left, area.top, area.left + 1, area.bottom}, colour);
    fillRect({area.right - 1, area.top, area.right, area.bottom}, colour);
}

void CDrawContext::drawText(std::string_view text, const CRect& box, const TextStyle& style) {
    const int capitalHeight = (style.font * 3 + 1) / 4;
    const int baseline = box.top + (box.height() + capitalHeight) / 2;
    drawString(text, {textLeft(text, box, style), baseline}, style.font, style.colour);
}

int CDrawContext::textLeft(std::string_view text, const CRect& box, const TextStyle& style) {
    if (style.align == Align::left)
        return box.left;
    const int slack = box.width() - stringWidth(text, style.font);
    return box.left + (style.align == Align::centre ? slack / 2 : slack);
}

} // namespace gui
