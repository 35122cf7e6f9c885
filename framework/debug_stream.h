// The library's one debug stream, created when the library is loaded and released when it is unloaded.
//
// It is defined here and not in the framework's archive, from which the linker would drop what nobody refers to:
// a deliverable has it because its entry file includes this header.
#pragma once

#include "framework/log.h"

namespace tessaron {

inline Debug::DebugStream debugStream;

} // namespace tessaron
