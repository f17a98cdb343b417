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
