# The web build: the same engine and game compiled to WebAssembly for phone browsers.
# Configure with emscripten's toolchain file (play.sh --web and test.sh do):
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=<emscripten>/cmake/Modules/Platform/Emscripten.cmake
# The libraries come from tools/web/build-deps.sh, which builds them into build-web/deps.

set(LASTLINE_WEB_DEPS ${CMAKE_BINARY_DIR}/deps/prefix CACHE PATH
    "Where tools/web/build-deps.sh put the web libraries")
if(NOT EXISTS ${LASTLINE_WEB_DEPS}/lib/pkgconfig/sdl2.pc)
  message(FATAL_ERROR "no web libraries in ${LASTLINE_WEB_DEPS}: run tools/web/build-deps.sh ${CMAKE_BINARY_DIR}")
endif()

# Only the web libraries may be found: the machine's own (desktop) ones would link but never run.
set(ENV{PKG_CONFIG_LIBDIR} "${LASTLINE_WEB_DEPS}/lib/pkgconfig:${LASTLINE_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_PREFIX_PATH ${LASTLINE_WEB_DEPS})
list(APPEND CMAKE_FIND_ROOT_PATH ${LASTLINE_WEB_DEPS})

# Test programs run under Node (its built-in fetch confuses this emscripten's loader).
find_program(LASTLINE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${LASTLINE_NODE};--no-experimental-fetch" CACHE STRING
    "How the build runs a WebAssembly test program" FORCE)

# The engine catches what a component hook throws, so exceptions stay on. A routine that
# awaits another hands over with a guaranteed tail call, which this compiler only emits for
# WebAssembly with tail calls on (browsers have them since 2023: Chrome 112, Firefox 121,
# Safari 18.2). Only those guaranteed ones: as an optimisation elsewhere, this compiler's
# tail calls free the caller's copy of an argument passed by value before the callee reads
# it (a position handed on to Instantiate arrived as zero).
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)
# emscripten's C++ library keeps the coroutine types under std::experimental; the shim
# header names them in std, which the compiler then warns about.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/tools/web/compat)
target_compile_options(lastline_options INTERFACE -Wno-deprecated-experimental-coroutine)

# Every program but the game is a test program: Node, the real files of the machine, and
# the exit code of main as the process's. Its code is optimised when compiled; the linker's
# own optimiser would spend close to a minute a program on it, for a run of seconds.
foreach(_flag -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O1)
  add_link_options("$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,lastline>>:${_flag}>")
endforeach()

# The web tree packs the desktop tree's assets (their tools run on this machine, not in a
# browser), and the benchmarks measure the desktop build.
set(LASTLINE_ASSETS OFF CACHE BOOL "Generate the art, sound and font assets" FORCE)
set(LASTLINE_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)

set(LASTLINE_WEB_ASSETS ${PROJECT_SOURCE_DIR}/build/assets CACHE PATH
    "The desktop build's assets, which the web bundle packs")
# The tests under Node read those same assets.
set(LASTLINE_ASSET_OUTPUT_DIR ${LASTLINE_WEB_ASSETS} CACHE PATH "Where the built assets go")
