# Warnings, sanitizers and the shared interface target every project target links.

add_library(lastline_options INTERFACE)
target_compile_features(lastline_options INTERFACE cxx_std_20)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(lastline_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
                         -Wimplicit-fallthrough)
  if(LASTLINE_WERROR)
    target_compile_options(lastline_options INTERFACE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang needs the flag to accept co_await on 14; GCC 12 takes it from -std=c++20.
    target_compile_options(lastline_options INTERFACE -Wno-gnu-zero-variadic-macro-arguments)
  endif()
endif()

if(LASTLINE_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(lastline_options INTERFACE ${_san})
  target_link_options(lastline_options INTERFACE ${_san})
endif()

# The third-party packages the engine and game build on, all from Debian.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
