# Compiler cache, fast linker and warnings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# A program of the sanitizer builds takes gigabytes to link: only a few link at once, however many
# files compile, so that a build from a warm cache does not run out of memory.
set(VANTREL_LINK_JOBS 4 CACHE STRING "How many programs link at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS vantrel_link=${VANTREL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK vantrel_link)

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

set(VANTREL_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VANTREL_WERROR)
    list(APPEND VANTREL_WARNINGS -Werror)
endif()

if(VANTREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a build with AddressSanitizer; it has its own preset.
if(VANTREL_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
