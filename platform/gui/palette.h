// The colours of what the kit draws itself. They go with resources/common/style.css.
#pragma once

#include "platform/gui/geometry.h"

namespace gui::palette {

inline constexpr CColor kField{10, 13, 17};
inline constexpr CColor kFieldEdge{62, 72, 86};
inline constexpr CColor kAccent{56, 189, 248};
inline constexpr CColor kSelection{18, 66, 96};
inline constexpr CColor kList{222, 228, 236};

} // namespace gui::palette
