# lastline_glob_sources(<var> <dir>...): every .cpp below the given folders. New files are
# picked up at the next build without touching a CMakeLists.
function(lastline_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# lastline_include_root(<target> <folder>...): the target's include root holds only links to
# the named top-level folders, so that its files can include nothing else. The engine's root
# holds engine/ alone, so an engine file that includes a game header does not build; the game's
# root adds game/ (and app/ stays out of both). Whoever links the target gets its root.
function(lastline_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    # Made again at every configure, so that a moved source tree is followed.
    file(REMOVE ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
