// Views that show one of the states stacked in a bitmap, and take the size of one state.
#pragma once

#include "platform/gui/control.h"

namespace gui {

/// A display: the value 0 shows the first image, 1 the last.
class CMovieBitmap : public CView {
public:
    CMovieBitmap(CPoint origin, CBitmap images, int imageCount = 2);

    void setValue(float value);
    void draw(CDrawContext& context) override;

private:
    CBitmap images_;
    int imageCount_;
    int shown_ = 0;
};

class BitmapButton : public CControl {
public:
    void draw(CDrawContext& context) override;

protected:
    BitmapButton(CPoint origin, CControlListener& listener, int tag, CBitmap states, int stateCount);
    virtual int state() const = 0;

private:
    CBitmap states_;
};

/// States: off, on (any value but 0). A press reports the other one as 0 or 1.
class COnOffButton : public BitmapButton {
public:
    COnOffButton(CPoint origin, CControlListener& listener, int tag, CBitmap states)
        : BitmapButton(origin, listener, tag, std::move(states), 2) {}

    void onPress(CPoint) override { report(getValue() == 0 ? 1 : 0); }

private:
    int state() const override { return getValue() == 0 ? 0 : 1; }
};

/// States: released, pressed. A release on the button reports 1 and then 0.
class CKickButton : public BitmapButton {
public:
    CKickButton(CPoint origin, CControlListener& listener, int tag, CBitmap states)
        : BitmapButton(origin, listener, tag, std::move(states), 2) {}

    void onPress(CPoint where) override { onMove(where); }
    void onMove(CPoint where) override { change(held_, rect().contains(where)); }
    void onRelease(CPoint where) override;
    void onInterrupted() override { change(held_, false); }

private:
    int state() const override { return held_ ? 1 : 0; }

    bool held_ = false;
};

/// States: upper half pressed, released, lower half pressed. They report -1, 0 and 1.
class CRockerSwitch : public BitmapButton {
public:
    CRockerSwitch(CPoint origin, CControlListener& listener, int tag, CBitmap states)
        : BitmapButton(origin, listener, tag, std::move(states), 3) {}

    void onPress(CPoint where) override { report(where.y < rect().centre().y ? -1 : 1); }
    void onRelease(CPoint) override { report(0); }
    void onInterrupted() override { setValue(0); }

private:
    int state() const override { return getValue() < 0 ? 0 : (getValue() > 0 ? 2 : 1); }
};

} // namespace gui
