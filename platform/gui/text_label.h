// A line of text that the user cannot change.
#pragma once

#include "platform/gui/view.h"

#include <string>

namespace gui {

class CTextLabel : public CView {
public:
    /// Without a `background`, the frame's own shows through.
    CTextLabel(const CRect& rect, const TextStyle& style, std::optional<CColor> background = std::nullopt)
        : CView(rect), style_(style), background_(background) {}

    const std::string& getText() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }
    void setFontColor(CColor colour) { change(style_.colour, colour); }

    void draw(CDrawContext& context) override {
        constexpr int kMargin = 3;
        if (background_)
            context.fillRect(rect(), *background_);
        context.drawText(text_, rect().inset(kMargin, 0), style_);
    }

private:
    TextStyle style_;
    std::optional<CColor> background_;
    std::string text_;
};

} // namespace gui
