// The kit in a real window.
#include "tests/editor/views.h"
#include "tests/support/desktop.h"
#ifndef _WIN32
#include "tests/support/environment.h"
#endif

#include <atomic>
#include <thread>

namespace {

using namespace gui;
using namespace test;
using Values = Recorder::Values;

constexpr CSize kSize{725, 600};
// The window is 600 rows high, so row 599 is its last; a background that stops short would show
// there.
constexpr CPoint kOnField{240, 112}, kOnButton{650, 280}, kAtTheBottom{700, 599};
constexpr CRect kMenuRect{13, 80, 124, 97};
constexpr CColor kGround{0x14, 0x18, 0x1E};

struct Editor : AEffGUIEditor {
    explicit Editor(vst::AudioEffectX& effect) : AEffGUIEditor(effect, kSize) {}

    // The base class has to open first. If it fails, no control is added and field keeps its old
    // value.
    bool open(void* parent) override {
        if (!AEffGUIEditor::open(parent))
            return false;
        frame().setBackground(bitmap(kBackground));
        frame().add<COptionMenu>(kMenuRect.origin(), listener, 0, bitmap(kMenu), std::vector<std::string>{"a", "b"});
        frame().add<CSlider>(CRect{33, 125, 264, 144}, listener, 1, bitmap(kHandle), bitmap(kTrack),
                             CSlider::ZeroAt::right);
        frame().add<CKickButton>(CPoint{634, 271}, listener, 2, bitmap(kButton));
        field = &frame().add<CTextEdit>(CRect{197, 105, 282, 119}, listener, 3);
        return true;
    }

    Recorder listener;
    CTextEdit* field = nullptr;
};

class RealWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(editor.open(window.handle())); }

    Desktop desktop;
    SilentEffect effect;
    Editor editor{effect};
    // Declared last and so destroyed first: its idle callback uses the editor, which must still
    // exist while the window does.
    HostWindow window{desktop, kSize, [this] { editor.idle(); }};
};

TEST_F(RealWindow, PaintsAndFollowsThePointer) {
    EXPECT_EQ(window.pixel(kAtTheBottom), kGround);
    HostWindow(desktop, kSize, [] {}).settle(); // covers it for a moment
    EXPECT_EQ(window.pixel(kAtTheBottom), kGround);

    window.choose(kMenuRect, 1);
    EXPECT_EQ(editor.listener.take(), Values{1});
    // Zero is at the right, so a press left of the middle reads 0.75. The pointer then goes far
    // beyond both the slider and the window, and the value stops at 0.
    window.drag({98, 134}, {900, 700});
    EXPECT_EQ(editor.listener.take(), (Values{0.75, 0}));
    EXPECT_EQ(editor.listener.gestures, 0);

    editor.close();
    EXPECT_EQ(window.pixel(kAtTheBottom), kBlack);
}

TEST_F(RealWindow, BorrowsTheKeyboardForTyping) {
    window.takeKeyboard();
    window.click(kOnField);
    // The pointer leaves the window before the typing starts, so the keys must reach the field
    // wherever the pointer is.
    window.moveTo({1000, 700});
    // The backspace takes the x away again and the line feed ends the edit, after which the host
    // window has the keyboard back.
    window.type("-1.5 dBx\b\n");
    EXPECT_EQ(editor.field->getText(), "-1.5 dB");
    EXPECT_TRUE(window.hasKeyboard());

    window.click(kOnField);
    // Escape drops the 2 and leaves the earlier text in place.
    window.type("2\x1b");
    EXPECT_EQ(editor.field->getText(), "-1.5 dB");
    window.click(kOnField);
    window.type("3");
    // Losing the keyboard ends the edit like Return does. The text is 3 alone, so typing replaced
    // the old text and did not add to it.
    window.takeKeyboard();
    EXPECT_EQ(editor.field->getText(), "3");
}

TEST_F(RealWindow, TakesKeysFromTheHostOnlyWhileTyping) {
    // With no edit under way the key is reported as not used, which leaves it to the host.
    EXPECT_FALSE(editor.onKeyDown({.character = '4'}));
    window.click(kOnField);
    EXPECT_TRUE(editor.onKeyDown({.character = '5'}));
    EXPECT_TRUE(editor.onKeyDown({.virtualKey = vst::kKeyReturn}));
    EXPECT_EQ(editor.field->getText(), "5");
}

TEST_F(RealWindow, SurvivesItsParentAndFailsCleanlyWithoutOne) {
    void* const parent = window.handle();
    window.click(kOnField);
    // The parent goes away in the middle of an edit; setting text, handling messages and closing
    // must still work afterwards.
    window.destroy();
    editor.field->setText("drawn into nothing");
    window.settle();
    editor.close();

    EXPECT_FALSE(editor.open(parent));
    EXPECT_FALSE(editor.open(nullptr));
#ifndef _WIN32
    const ScopedVariable noDisplay("DISPLAY", "");
    EXPECT_FALSE(editor.open(parent));
#endif
    EXPECT_FALSE(editor.isOpen());
    editor.idle();
}

TEST_F(RealWindow, TheHostMayIdleAndCloseFromWithinAnEvent) {
    // This runs inside the button's own event, so control returns to the button's code after the
    // editor has been closed. The recorder already holds the 1 by then.
    editor.listener.reaction = [&](CControl&) {
        editor.idle();
        editor.close();
    };
    window.click(kOnButton);
    EXPECT_EQ(editor.listener.take(), Values{1});
    EXPECT_EQ(window.pixel(kAtTheBottom), kBlack);
}

TEST_F(RealWindow, EditorsRunSideBySideOnThreadsOfTheirOwn) {
    std::atomic<int> finished = 0, rounds = 0;
    const auto openAndClose = [&, parent = window.handle()] {
        Editor other(effect);
        // A round counts only after its open has succeeded and its close has returned. A failed
        // open ends the loop early and leaves the total below 20, but finished is still raised, so
        // the waiting loop below ends.
        for (int round = 0; round < 10 && other.open(parent); ++round, ++rounds) {
            other.field->setText(std::to_string(round));
            other.idle();
            other.close();
        }
        ++finished;
    };
    {
        const std::jthread first(openAndClose), second(openAndClose);
        // The parent's thread goes on taking its messages, as a host's does: on Windows a child on another thread
        // waits for them.
        while (finished < 2)
            window.settle();
    }
    EXPECT_EQ(rounds, 20);
    // The fixture's own editor was open throughout and must still show its background.
    EXPECT_EQ(window.pixel(kAtTheBottom), kGround);
}

} // namespace
