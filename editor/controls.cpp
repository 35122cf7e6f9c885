/*
 * Builds a window's controls around values and keeps the two in step. A user's action goes from
 * the control through its reaction to the value. The way back is a function registered with
 * onRefresh, which reads the value again whenever refresh runs, so changes from elsewhere show up
 * too. Settings are in the parameter's own units, while sliders and menus exchange normalized
 * numbers.
 */
#include "editor/controls.h"

#include "framework/number_text.h"

#include <cmath>

namespace tessaron {

using namespace gui;

namespace {

/// One change as a gesture of its own, so that a host that records automation takes it.
void setAtOnce(const Value& value, float normalized) {
    value.hold(true);
    value.set(normalized);
    value.hold(false);
}

} // namespace

std::string formatSetting(double value, int decimals, std::string_view suffix) {
    // Rounds at the wanted decimal before formatting. With one decimal, -0.04 becomes -0.4, rounds
    // to -0 and would print with a minus sign but for the added 0.
    const double scale = std::pow(10.0, decimals);
    // Adding 0 turns -0 into 0.
    return formatFixed(std::round(value * scale) / scale + 0.0, decimals).append(suffix);
}

template <class Control, class Place, class... Arguments>
Control& Controls::addControl(Place place, Reaction reaction, Arguments&&... arguments) {
    // The tag is the reaction's index in reactions_, taken before the push. Entries must therefore
    // not be removed or reordered while their controls exist.
    const auto tag = static_cast<int>(reactions_.size());
    reactions_.push_back(std::move(reaction));
    return add<Control>(place, static_cast<CControlListener&>(*this), tag, std::forward<Arguments>(arguments)...);
}

// Loads a bitmap at its first use and keeps it. A slider holds two of these references at once, so
// loading one must not move those already in bitmaps_.
const CBitmap& Controls::bitmap(int identifier) {
    const auto known = bitmaps_.find(identifier);
    return known != bitmaps_.end() ? known->second : bitmaps_[identifier] = skin_.load(identifier);
}

void Controls::slider(const CRect& rect, const SliderLook& look, const Value& value) {
    // Sets the value directly and passes value.hold along as the reaction's second part. Going
    // through setAtOnce would make a separate gesture of each step of a drag.
    auto& control = addControl<CSlider>(rect, {[value](CControl& moved) { value.set(moved.getValue()); }, value.hold},
                                        bitmap(look.handle), bitmap(look.track), look.zeroAt);
    onRefresh([&control, value] { control.setValue(value.get()); });
}

void Controls::sliderWithField(const SliderPlace& place, const SliderLook& look, const Value& value, int decimals,
                               std::string suffix) {
    slider(place.slider, look, value);
    field(place.field, value, decimals, std::move(suffix));
}

void Controls::toggle(CPoint origin, int bitmapId, const Value& value) {
    auto& control = addControl<COnOffButton>(
        origin, {[value](CControl& pressed) { setAtOnce(value, pressed.getValue()); }}, bitmap(bitmapId));
    onRefresh([&control, value] { control.setValue(value.isOn() ? 1 : 0); });
}

// Button number `index` stands for the setting of that number, so the third one chooses 2, which
// the range turns into a normalized value.
void Controls::radios(std::span<const CPoint> origins, int bitmapId, const Value& value) {
    for (size_t index = 0; index < origins.size(); ++index) {
        const auto choice = static_cast<float>(index);
        const auto choose = [value, choice](CControl&) {
            // Pressing the button already chosen changes nothing and sends the host no gesture.
            if (value.setting() != choice)
                setAtOnce(value, value.range().normalized(choice));
        };
        auto& control = addControl<COnOffButton>(origins[index], {choose}, bitmap(bitmapId));
        // Each button compares the setting with its own number, so a new choice lights one and
        // puts out the others at the same refresh.
        onRefresh([&control, value, choice] { control.setValue(value.setting() == choice ? 1 : 0); });
    }
}

void Controls::menu(CPoint origin, int bitmapId, std::vector<std::string> entries, const Value& value, Align align) {
    auto& control =
        addControl<COptionMenu>(origin, {[value](CControl& chosen) { setAtOnce(value, chosen.getValue()); }},
                                bitmap(bitmapId), std::move(entries), align);
    onRefresh([&control, value] { control.setValue(value.get()); });
}

void Controls::button(CPoint origin, int bitmapId, std::function<void()> pressed) {
    const auto react = [pressed = std::move(pressed)](CControl& control) {
        // Acts on the value 1 alone, so that the control's return to rest does not run the action
        // a second time.
        if (control.getValue() == 1)
            pressed();
    };
    addControl<CKickButton>(origin, {react}, bitmap(bitmapId));
}

void Controls::rocker(CPoint origin, int bitmapId, std::function<void(int)> stepped) {
    const auto react = [stepped = std::move(stepped)](CControl& control) {
        // The control's sign is reversed: a negative value steps up by 1 and a positive one down
        // by 1. Zero is the rest position and does nothing.
        if (control.getValue() != 0)
            stepped(control.getValue() < 0 ? 1 : -1);
    };
    addControl<CRockerSwitch>(origin, {react}, bitmap(bitmapId));
}

void Controls::field(const CRect& rect, const Value& value, int decimals, std::string suffix) {
    // Shows the setting in its own units and sends a typed number back through the range, which is
    // asked at that moment and so may change while the window is open.
    field(
        rect,
        [value, decimals, suffix = std::move(suffix)] { return formatSetting(value.setting(), decimals, suffix); },
        [value](float number) { setAtOnce(value, value.range().normalized(number)); });
}

void Controls::field(const CRect& rect, std::function<std::string()> text, std::function<void(float)> typed) {
    const auto react = [typed = std::move(typed)](CControl& control) {
        // Text that does not start with a number counts as 0. The cast holds because this reaction
        // is given only to the CTextEdit created below.
        typed(parseLeadingNumber(static_cast<CTextEdit&>(control).getText()).value_or(0));
    };
    auto& control = addControl<CTextEdit>(rect, {react});
    onRefresh([&control, text = std::move(text)] { control.setText(text()); });
}

CTextLabel& Controls::label(const CRect& rect, const TextStyle& style, std::optional<CColor> background,
                            std::function<std::string()> text) {
    auto& view = add<CTextLabel>(rect, style, background);
    onRefresh([&view, text = std::move(text)] { view.setText(text()); });
    return view;
}

void Controls::light(CPoint origin, int bitmapId, std::function<bool()> isOn) {
    auto& view = add<CMovieBitmap>(origin, bitmap(bitmapId));
    onRefresh([&view, isOn = std::move(isOn)] { view.setValue(isOn() ? 1 : 0); });
}

// Backgrounds are large, so only the one in use is kept unpacked.
void Controls::background(std::function<int()> bitmapId) {
    // Loads through skin_ and not through bitmap(), which would keep each background it had ever
    // loaded.
    watch(std::move(bitmapId), [this](int identifier) { frame_.setBackground(skin_.load(identifier)); });
}

// The condition is in force only while `build` runs. A page built inside another would clear it
// early and leave the rest of the outer page without one.
void Controls::page(std::function<bool()> isShown, const std::function<void()>& build) {
    pageIsShown_ = std::move(isShown);
    build();
    pageIsShown_ = nullptr;
}

// The registered functions hold references to their views, so this must not run once those views
// are gone.
void Controls::refresh() {
    for (const auto& show : shows_)
        show();
}

} // namespace tessaron
