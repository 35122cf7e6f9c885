// The whole view kit.
#pragma once

#include "platform/gui/buttons.h"
#include "platform/gui/gui_editor.h"
#include "platform/gui/option_menu.h"
#include "platform/gui/slider.h"
#include "platform/gui/text_edit.h"
#include "platform/gui/text_label.h"
