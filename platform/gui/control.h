// A view with a value, which tells a listener when the user changes it.
#pragma once

#include "platform/gui/view.h"

namespace gui {

class CControl;

/// A value held within 0..highest; what is not a number counts as 0.
inline float limited(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

class CControlListener {
public:
    virtual ~CControlListener() = default;

    /// May add, hide and remove views, the control included.
    virtual void valueChanged(CControl& control) = 0;
    /// The user takes hold of a slider, and lets go of it. These must leave the frame's views as they are.
    virtual void controlBeginEdit(CControl& /*control*/) {}
    virtual void controlEndEdit(CControl& /*control*/) {}
};

class CControl : public CView {
public:
    CControl(const CRect& rect, CControlListener& listener, int tag) : CView(rect), listener_(listener), tag_(tag) {}

    int getTag() const { return tag_; }
    float getValue() const { return value_; }
    /// Never calls the listener.
    void setValue(float value) { change(value_, value); }

protected:
    CControlListener& listener() const { return listener_; }
    /// Silent once the control is gone, which an earlier call to the listener in the same event may have brought about.
    void report(float value) {
        setValue(value);
        if (isShown())
            listener_.valueChanged(*this);
    }

private:
    CControlListener& listener_;
    int tag_;
    float value_ = 0;
};

} // namespace gui
