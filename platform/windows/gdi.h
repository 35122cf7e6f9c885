// What the GDI window needs of the GDI drawing context: the memory device that holds a picture's pixels.
#pragma once

#include "platform/gui/draw_context.h"

#include <windows.h>

namespace gui::gdi {

/// A device context into which `picture` draws, for copying it to the screen. [UI thread]
HDC deviceOf(COffscreenContext& picture);

/// The module of this library, for its window class.
HINSTANCE thisModule();

} // namespace gui::gdi
