// What the tests of views share: a frame without a window, a listener that keeps a record, and a plug-in's stand-in.
#pragma once

#include "platform/gui/gui.h"
#include "skins/pentavo.h"

#include <gtest/gtest.h>

namespace test {

// Enumerators without a value count on from the one before, so kSwitch is 111 and kHandle is 120.
// One inserted between them would shift the numbers that the skin is asked for.
enum SkinBitmap { kBackground = 101, kMenu = 108, kButton = 110, kSwitch, kRocker = 115, kTrack = 119, kHandle };

inline gui::CBitmap bitmap(SkinBitmap identifier) { return skins::pentavo.load(identifier); }

struct Recorder : gui::CControlListener {
    using Values = std::vector<float>;

    // The value is stored before the reaction runs, because a reaction may close the editor that
    // the control sits in. Nothing here touches the control afterwards.
    void valueChanged(gui::CControl& control) override {
        values.push_back(control.getValue());
        if (reaction)
            reaction(control);
    }
    // An end takes back what a begin added, so 0 after a gesture means that the two were paired.
    void controlBeginEdit(gui::CControl&) override { ++gestures; }
    void controlEndEdit(gui::CControl&) override { --gestures; }
    /// The values reported since the last call.
    Values take() { return std::exchange(values, {}); }

    Values values;
    int gestures = 0;
    std::function<void(gui::CControl&)> reaction;
};

struct SilentEffect : vst::AudioEffectX {
    explicit SilentEffect(vst::audioMasterCallback host = nullptr) : AudioEffectX(host, 1, 0) {}
    void processReplacing(float**, float**, int32_t) override {}
    void setParameter(int32_t, float) override {}
    float getParameter(int32_t) const override { return 0; }
};

class FrameTest : public testing::Test {
protected:
    void press(gui::CPoint where) { frame.dispatch({gui::Event::Type::press, where}); }
    void moveTo(gui::CPoint where) { frame.dispatch({gui::Event::Type::move, where}); }
    void release(gui::CPoint where) { frame.dispatch({gui::Event::Type::release, where}); }
    void click(gui::CPoint where) {
        press(where);
        release(where);
    }
    void strike(gui::Key key, char character = 0) { frame.dispatch({gui::Event::Type::key, {}, {key, character}}); }
    void type(std::string_view text) {
        for (const char character : text)
            strike(gui::Key::character, character);
    }

    gui::CColor pixel(gui::CPoint where) {
        // Painting first brings the back buffer up to date with the events dispatched so far.
        frame.paint();
        return frame.backBuffer().pixel(where);
    }
    // Returns a copy, so a picture taken earlier stays as it was when the frame is painted again.
    std::vector<uint32_t> picture() {
        frame.paint();
        const std::span pixels = frame.backBuffer().pixels();
        return {pixels.begin(), pixels.end()};
    }

    Recorder listener;
    // Declared after the listener and therefore destroyed before it, so controls in the frame that
    // refer to the listener do not outlive it.
    gui::CFrame frame{{600, 300}};
};

} // namespace test
