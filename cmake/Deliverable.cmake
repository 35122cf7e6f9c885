# Builds all deliverables; a test that loads libraries depends on it.
add_custom_target(deliverables)

# tessaron_deliverable(<Name> SOURCE <file that defines createDeliverable> LIBRARIES ...)
#
# Leaves plugins/<Name>.so or .dll, which exports VSTPluginMain and main and nothing else.
function(tessaron_deliverable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" SOURCE LIBRARIES)
    file(CONFIGURE OUTPUT ${name}_name.cpp
         CONTENT "namespace tessaron { extern const char* const kDeliverableName = \"${name}\"; }\n")
    add_library(${name} MODULE ${arg_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/${name}_name.cpp)
    target_link_libraries(${name} PRIVATE tessaron_entry ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)

    target_link_options(${name} PRIVATE LINKER:--gc-sections)
    if(WIN32)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/exports.def)
    else()
        target_link_options(${name} PRIVATE LINKER:--defsym=main=VSTPluginMain LINKER:--no-undefined
                            LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
    endif()

    add_dependencies(deliverables ${name})
    set_property(GLOBAL APPEND PROPERTY TESSARON_DELIVERABLES ${name})
endfunction()
