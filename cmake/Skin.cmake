find_program(python_program python3 REQUIRED)

# tessaron_skin(<name> <identifier> <source> ...)
#
# Makes the library <name>_skin, whose header "skins/<name>.h" declares the gui::Skin `skins::<name>`.
function(tessaron_skin name)
    set(generated ${PROJECT_BINARY_DIR}/generated)
    set(stem ${generated}/skins/${name})
    set(script ${PROJECT_SOURCE_DIR}/tools/make_skin.py)
    file(CONFIGURE OUTPUT ${stem}.h CONTENT [[
#pragma once
#include "platform/gui/bitmap.h"
namespace skins { extern const gui::Skin ${name}; }
]])
    add_custom_command(OUTPUT ${stem}.cpp
                       COMMAND ${python_program} ${script} ${name} ${generated}/skins ${ARGN}
                       DEPENDS ${script} DEPFILE ${stem}.d COMMENT "Rendering the skin ${name}" VERBATIM)
    add_library(${name}_skin STATIC EXCLUDE_FROM_ALL ${stem}.cpp)
    set_target_properties(${name}_skin PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_include_directories(${name}_skin PUBLIC ${generated})
    target_link_libraries(${name}_skin PUBLIC tessaron_gui)
endfunction()
