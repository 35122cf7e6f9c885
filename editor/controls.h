// The controls of one open window, each declared in a line with the value that it shows and sets. [UI thread]
//
// Nothing is pushed into a control: `refresh` reads every value again, so a change shows whichever thread made it, and
// a control whose change was refused snaps back. Numbers name bitmaps of the skin.
#pragma once

#include "editor/value.h"
#include "platform/gui/gui.h"

#include <map>
#include <vector>

namespace tessaron {

/// A number with so many decimals, halves rounded away from zero, and then the suffix.
std::string formatSetting(double value, int decimals, std::string_view suffix);

struct SliderLook {
    int handle;
    int track;
    gui::CSlider::ZeroAt zeroAt;
};

/// Where a slider lies, and the field that shows and takes its value.
struct SliderPlace {
    gui::CRect slider;
    gui::CRect field;

    /// The usual horizontal slider, 258 long with its left end at `origin`, and its field above its right end.
    static constexpr SliderPlace horizontalAt(gui::CPoint origin) {
        return {gui::CRect::at(origin, {258, 19}), gui::CRect{164, -20, 249, -6}.moved(origin)};
    }
};

class Controls final : private gui::CControlListener {
public:
    Controls(gui::CFrame& frame, const gui::Skin& skin) : frame_(frame), skin_(skin) {}

    void slider(const gui::CRect& rect, const SliderLook& look, const Value& value);
    /// A slider with its field, which shows the setting with so many decimals and the suffix.
    void sliderWithField(const SliderPlace& place, const SliderLook& look, const Value& value, int decimals,
                         std::string suffix);
    void toggle(gui::CPoint origin, int bitmap, const Value& value);
    /// One button for each setting 0, 1, 2 and so on of the value's range.
    void radios(std::span<const gui::CPoint> origins, int bitmap, const Value& value);
    /// The value is the entry's index, not a normalised one.
    void menu(gui::CPoint origin, int bitmap, std::vector<std::string> entries, const Value& value,
              gui::Align align = gui::Align::centre);
    void button(gui::CPoint origin, int bitmap, std::function<void()> pressed);
    /// Reports 1 for the upper half and -1 for the lower.
    void rocker(gui::CPoint origin, int bitmap, std::function<void(int)> stepped);

    /// Shows `Value::setting`, and takes a number in the same unit. A text without a number counts as 0.
    void field(const gui::CRect& rect, const Value& value, int decimals, std::string suffix);
    void field(const gui::CRect& rect, std::function<std::string()> text, std::function<void(float)> typed);

    gui::CTextLabel& label(const gui::CRect& rect, const gui::TextStyle& style, std::optional<gui::CColor> background,
                           std::function<std::string()> text);
    void light(gui::CPoint origin, int bitmap, std::function<bool()> isOn);
    void background(std::function<int()> bitmap);

    /// Any other view.
    template <class View, class... Arguments>
    View& add(Arguments&&... arguments) {
        View& view = frame_.add<View>(std::forward<Arguments>(arguments)...);
        if (pageIsShown_)
            onRefresh([&view, isShown = pageIsShown_] { view.setVisible(isShown()); });
        return view;
    }

    /// The views that `build` adds are there only while `isShown`.
    void page(std::function<bool()> isShown, const std::function<void()>& build);

    void onRefresh(std::function<void()> show) { shows_.push_back(std::move(show)); }

    /// Calls `show` with what `read` gives: at the first refresh, and then whenever that has changed.
    template <class Read, class Show>
    void watch(Read read, Show show) {
        onRefresh([read, show, last = std::optional<decltype(read())>()]() mutable {
            if (auto now = read(); now != last)
                show(*(last = std::move(now)));
        });
    }

    void refresh();

private:
    struct Reaction {
        std::function<void(gui::CControl&)> changed;
        std::function<void(bool)> hold = [](bool) {};
    };

    void valueChanged(gui::CControl& control) override { reactions_[control.getTag()].changed(control); }
    void controlBeginEdit(gui::CControl& control) override { reactions_[control.getTag()].hold(true); }
    void controlEndEdit(gui::CControl& control) override { reactions_[control.getTag()].hold(false); }

    template <class Control, class Place, class... Arguments>
    Control& addControl(Place place, Reaction reaction, Arguments&&... arguments);
    const gui::CBitmap& bitmap(int identifier);

    gui::CFrame& frame_;
    const gui::Skin& skin_;
    std::map<int, gui::CBitmap> bitmaps_;
    std::vector<Reaction> reactions_; ///< by the controls' tags
    std::vector<std::function<void()>> shows_;
    std::function<bool()> pageIsShown_;
};

} // namespace tessaron
