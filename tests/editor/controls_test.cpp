/*
 * Drives the controls through simulated mouse and key input in a test frame. The tests add views,
 * act on them, and compare the painted picture or the values that the listener has heard.
 * listener.take() hands over the values gathered since the last take, so the order of actions and
 * expectations matters. Click coordinates follow from a view's position and the size of its
 * bitmap.
 */
#include "tests/editor/views.h"

#include <cmath>

namespace {

using namespace gui;
using namespace test;
using Values = Recorder::Values;
using Controls = FrameTest;

TEST_F(Controls, SkinsKeepColoursAndTransparency) {
    const CBitmap menu = bitmap(kMenu);
    ASSERT_EQ(menu.size(), (CSize{111, 17}));
    EXPECT_EQ(menu.pixels()[8 * 111 + 50], 0xFFDEE4EC);
    EXPECT_EQ(bitmap(kTrack).pixels()[0], 0u);
    // The last pixel of a bitmap of 600 x 725.
    EXPECT_EQ(bitmap(kBackground).pixels()[725 * 600 - 1], 0xFF14181E);
    EXPECT_THROW(skins::pentavo.load(107), std::out_of_range);
}

TEST_F(Controls, OnlyAChangeIsPaintedAndSettingAValueReportsNothing) {
    auto& button = frame.add<COnOffButton>(CPoint{10, 10}, listener, 0, bitmap(kSwitch));
    auto& label = frame.add<CTextLabel>(CRect{30, 10, 200, 25}, TextStyle{});
    // Taking the picture paints the frame, so the paint() below finds work only if a setter has
    // asked for it.
    const auto off = picture();
    button.setValue(0);
    label.setText("");
    EXPECT_FALSE(frame.paint());

    button.setValue(1);
    EXPECT_NE(picture(), off);
    EXPECT_EQ(listener.take(), Values{});
    // Neither byte is valid UTF-8 here: 0xff never occurs in it, and 0xc3 lacks its second byte.
    // Painting has to cope with that.
    label.setText("malformed \xff\xc3 text");
    frame.paint();
    label.setText("");
    // The click turns the button from 1 back to 0 and, unlike setValue, is reported.
    click({15, 15});
    EXPECT_EQ(listener.take(), Values{0});
    EXPECT_EQ(picture(), off);
}

TEST_F(Controls, KickButtonFiresOnlyWhenReleasedOnIt) {
    frame.add<CKickButton>(CPoint{10, 10}, listener, 0, bitmap(kButton));
    const auto released = picture();
    press({20, 20});
    EXPECT_NE(picture(), released);
    // This point lies below the button. The button is drawn released while the mouse is off it,
    // and letting go there reports nothing.
    moveTo({20, 30});
    EXPECT_EQ(picture(), released);
    release({20, 30});
    EXPECT_EQ(listener.take(), Values{});
    click({20, 20});
    EXPECT_EQ(listener.take(), (Values{1, 0}));
}

TEST_F(Controls, RockerReportsItsHalves) {
    frame.add<CRockerSwitch>(CPoint{10, 10}, listener, 0, bitmap(kRocker));
    // Rows 18 and 19 lie on either side of the split. A click reports -1 or 1 for its half, then 0
    // on release.
    click({15, 18});
    click({15, 19});
    EXPECT_EQ(listener.take(), (Values{-1, 0, 1, 0}));
}

TEST_F(Controls, AControlOutlivesTheEventThatRemovesIt) {
    struct Watched : CKickButton {
        using CKickButton::CKickButton;
        // The control holds the sole strong reference, so the weak pointer expires exactly when
        // the control is destroyed.
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    const auto empty = picture();
    const std::weak_ptr life = frame.add<Watched>(CPoint{10, 10}, listener, 0, bitmap(kButton)).life;
    // The control is removed from inside its own report. It must stay alive until that call has
    // returned, or the control would go on running on freed memory.
    listener.reaction = [&](CControl& control) {
        frame.remove(control);
        EXPECT_FALSE(life.expired());
    };
    press({20, 20});
    frame.paint();
    release({20, 20});
    // The release finds no control any more, so the usual 0 does not follow the 1.
    EXPECT_EQ(listener.take(), Values{1});
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(picture(), empty);
}

TEST_F(Controls, SlidersRunFromTheirZeroEnd) {
    struct Case {
        CSlider::ZeroAt zeroAt;
        CRect rect;
        CPoint quarter, beyondZero;
    };
    // Handles of 31 x 19 leave 200 pixels of travel.
    for (const auto& [zeroAt, rect, quarter, beyondZero] : {
             // With zero at the left the handle's centre starts at 10 + 15 = 25, and a quarter of
             // 200 pixels further is 75. The other cases count from their own zero end: 225 - 50 =
             // 175 and 219 - 50 = 169.
             Case{CSlider::ZeroAt::left, {10, 10, 241, 29}, {75, 20}, {-50, 90}},
             Case{CSlider::ZeroAt::right, {10, 10, 241, 29}, {175, 20}, {700, 90}},
             Case{CSlider::ZeroAt::bottom, {10, 10, 41, 229}, {20, 169}, {90, 400}},
         }) {
        auto& slider = frame.add<CSlider>(rect, listener, 0, bitmap(kHandle), bitmap(kTrack), zeroAt);
        press(quarter);
        EXPECT_EQ(slider.handleRect().intersection(rect), slider.handleRect());
        EXPECT_TRUE(slider.handleRect().contains(quarter));
        moveTo(beyondZero);
        release(beyondZero);
        // The press reports the quarter, and a drag far past the zero end is held at 0.
        EXPECT_EQ(listener.take(), (Values{0.25, 0}));
        frame.remove(slider);
    }
}

TEST_F(Controls, TakingHoldOfAHandleKeepsTheValueAndHidingEndsTheGesture) {
    auto& slider = frame.add<CSlider>(CRect{10, 10, 241, 29}, listener, 0, bitmap(kHandle), bitmap(kTrack),
                                      CSlider::ZeroAt::right);
    // 0.501 puts the handle on the whole pixel 100 of 200, so its own value is not one that a
    // pixel gives. Taking hold and moving only vertically must not round it to 0.5.
    slider.setValue(0.501f);
    press({112, 20});
    moveTo({112, 25});
    EXPECT_EQ(listener.gestures, 1);
    // Fifty pixels towards zero leave pixel 50 of 200, hence 0.25 and not 0.251.
    moveTo({162, 25});
    EXPECT_EQ(listener.take(), Values{0.25});

    // Hiding the slider in mid-drag must close the open gesture, which brings the count back to 0.
    slider.setVisible(false);
    moveTo({100, 20});
    release({100, 20});
    click({100, 20});
    EXPECT_EQ(listener.take(), Values{});
    EXPECT_EQ(listener.gestures, 0);
}

TEST_F(Controls, MenuCoversOtherViewsUntilAChoiceOrADismissal) {
    auto& menu =
        frame.add<COptionMenu>(CPoint{10, 10}, listener, 0, bitmap(kMenu), std::vector<std::string>{"a", "b", "c"});
    frame.add<CKickButton>(CPoint{10, 60}, listener, 1, bitmap(kButton));
    const auto closed = picture();

    click({20, 20});
    EXPECT_NE(picture(), closed);
    // This click only dismisses the list; the button beneath it must not report.
    click({20, 79}); // on the button, just below the list
    EXPECT_EQ(picture(), closed);
    click({20, 20});
    strike(Key::escape);
    EXPECT_EQ(listener.take(), Values{});

    click({20, 20});
    click({20, 70});
    // Pressing, dragging onto the list and releasing chooses in one movement, here the first
    // entry. The keys then step from it to the second.
    press({20, 20});
    release({20, 30});
    click({20, 20});
    strike(Key::down);
    strike(Key::enter);
    EXPECT_EQ(listener.take(), (Values{2, 0, 1}));

    // Values are truncated and held within the list: 1.9 gives 1, 1e30 the last entry, and a
    // negative value or NaN the first.
    for (const auto& [value, index] : {std::pair{1.9f, 1}, {1e30f, 2}, {-1.0f, 0}, {NAN, 0}}) {
        menu.setValue(value);
        EXPECT_EQ(menu.getIndex(), index);
    }
}

TEST_F(Controls, MenuAtTheBottomOpensUpward) {
    frame.add<COptionMenu>(CPoint{10, 270}, listener, 0, bitmap(kMenu), std::vector<std::string>{"a", "b"});
    click({20, 280});
    // The list has no room below, so row 260, just above the menu, belongs to its last entry.
    click({20, 260});
    EXPECT_EQ(listener.take(), Values{1});
}

class TextEdit : public FrameTest {
protected:
    // The member initialiser of edit runs before this body. The click starts the editing that the
    // tests rely on.
    TextEdit() {
        edit.setText("40 dB");
        click({20, 15});
    }

    CTextEdit& edit = frame.add<CTextEdit>(CRect{10, 10, 95, 24}, listener, 0);
};

TEST_F(TextEdit, TypingReplacesTheTextAndTheCaretMoves) {
    // The first key replaces the text. Two steps left and a backspace remove the x, leaving 135
    // with the caret after the 1.
    type("1x35");
    strike(Key::left);
    strike(Key::left);
    strike(Key::backspace);
    // Text set from outside must not disturb an edit in progress.
    edit.setText("from the host");
    // This makes 1235 with the caret after the 2; one step right, the first erase takes the 5 and
    // the second finds nothing.
    type("2");
    strike(Key::right);
    strike(Key::erase);
    strike(Key::erase);
    frame.paint();
    // Puts the caret at the start, where backspace has nothing to remove and the minus sign goes
    // in front of 123.
    click({12, 15});
    strike(Key::backspace);
    type("-");
    strike(Key::enter);
    EXPECT_EQ(edit.getText(), "-123");
    EXPECT_EQ(listener.take().size(), 1u);
    EXPECT_FALSE(frame.wantsKeys());
}

TEST_F(TextEdit, LeavingCommitsButEscapeRemovalAndAnUntouchedTextDoNot) {
    // Enter on an untouched text ends the editing without a report.
    strike(Key::enter);
    click({20, 15});
    type("7");
    strike(Key::escape);
    EXPECT_EQ(edit.getText(), "40 dB");
    EXPECT_EQ(listener.take(), Values{});

    click({20, 15});
    type("8");
    click({300, 200});
    EXPECT_EQ(edit.getText(), "8");
    EXPECT_EQ(listener.take().size(), 1u);

    click({20, 15});
    type("9");
    // Removal in mid-edit drops the typed text, and the later key reaches nobody.
    frame.remove(edit);
    strike(Key::enter);
    EXPECT_EQ(listener.take(), Values{});
}

} // namespace
