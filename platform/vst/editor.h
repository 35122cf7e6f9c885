// The window of a plug-in, as the host drives it. Everything here runs on the host's user-interface thread.
#pragma once

#include "platform/vst/abi.h"

namespace vst {

class AudioEffectX;

class AEffEditor {
public:
    explicit AEffEditor(AudioEffectX& effect) : effect_(effect) {}
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;
    virtual ~AEffEditor() = default;

    AudioEffectX& getEffect() const { return effect_; }

    /// Hosts ask before or after opening; the rectangle lives as long as the editor.
    virtual bool getRect(ERect** rect) = 0;
    /// `parent` is an HWND on Windows and an X11 window identifier on Linux.
    virtual bool open(void* parent) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void idle() {}

    // True when the editor used the input.
    virtual bool onKeyDown(const VstKeyCode&) { return false; }
    virtual bool onKeyUp(const VstKeyCode&) { return false; }
    virtual bool setKnobMode(int32_t) { return false; }

private:
    AudioEffectX& effect_;
};

} // namespace vst
