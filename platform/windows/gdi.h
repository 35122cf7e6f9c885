// What the Windows side of the kit shares: the memory device that holds a picture's pixels, the module, and text.
#pragma once

#include "platform/gui/draw_context.h"

#include <windows.h>

#include <string>

namespace gui::gdi {

/// A device context into which `picture` draws, for copying it to the screen. [UI thread]
HDC deviceOf(COffscreenContext& picture);

/// The module of this library, for its window class.
HINSTANCE thisModule();

/// The system's wide form of UTF-8 text; malformed bytes become replacement characters. [any thread]
std::wstring wide(std::string_view text);

} // namespace gui::gdi
