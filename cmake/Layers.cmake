# Each folder of src/ is one layer: an object library that may use only the layers before it.
# Object libraries keep every object file, so classes that register themselves from their own
# source file are never dropped by the linker.
set_property(GLOBAL PROPERTY VANTREL_LAYERS "")

# A layer that includes one listed after it fails the build, before anything compiles.
add_custom_target(check_layers
    COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/check-layers.sh
    COMMENT "Checking that each layer includes only the layers before it"
    VERBATIM)

# Standard and outside headers that most files include, compiled once for each target instead of
# once for each file: a clean build compiles a fifth less. VANTREL_PRECOMPILE=OFF builds
# without them, which also shows a file that leans on them instead of including what it uses.
option(VANTREL_PRECOMPILE "Precompile the common standard and outside headers" ON)
if(VANTREL_PRECOMPILE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With the standard headers precompiled, GCC's flow-based bounds checks see overflows in the
    # inlined copies of std::string that cannot happen; the sanitizer build checks bounds for real.
    list(APPEND VANTREL_WARNINGS -Wno-array-bounds -Wno-stringop-overflow)
endif()
set(VANTREL_COMMON_HEADERS
    <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/gtc/quaternion.hpp>)

# vantrel_precompile(target [header...]): the common headers and any more for this target.
function(vantrel_precompile target)
    if(VANTREL_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${VANTREL_COMMON_HEADERS} ${ARGN})
    endif()
endfunction()

# vantrel_layer(NAME folder [DEPENDS layer...] [LIBRARIES outside...])
function(vantrel_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS;LIBRARIES" ${ARGN})
    set(sources "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
        # Entry points (folders named "entry") belong to their programs, not to the layer.
        list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/.*/entry/")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} OBJECT ${sources})
        add_dependencies(${name} check_layers)
        target_compile_options(${name} PRIVATE ${VANTREL_WARNINGS})
        vantrel_precompile(${name})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_LIBRARIES})
    endif()
    set_property(GLOBAL APPEND PROPERTY VANTREL_LAYERS ${name})
endfunction()

# Links a program with every layer up to and including `top`, so that all their objects are in it.
function(vantrel_link_layers target top)
    get_property(layers GLOBAL PROPERTY VANTREL_LAYERS)
    foreach(layer IN LISTS layers)
        target_link_libraries(${target} PRIVATE ${layer})
        if(layer STREQUAL top)
            break()
        endif()
    endforeach()
endfunction()
