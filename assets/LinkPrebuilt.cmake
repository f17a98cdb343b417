# cmake -DFROM=<another tree's assets> -DTO=<this tree's assets> -P LinkPrebuilt.cmake
# Points this tree's asset folder at the one another tree has built.
get_filename_component(FROM "${FROM}" ABSOLUTE)
foreach(_needed IN ITEMS data atlases/index.json fonts sounds music rigs)
  if(NOT EXISTS "${FROM}/${_needed}")
    message(FATAL_ERROR "${FROM}/${_needed}: missing (build that tree's lastline_assets first)")
  endif()
endforeach()
if(IS_SYMLINK "${TO}")
  file(READ_SYMLINK "${TO}" _current)
  if(_current STREQUAL FROM)
    return()
  endif()
  file(REMOVE "${TO}")
elseif(EXISTS "${TO}")
  # Left from a time this tree made its own: they are all made again from sources, if wanted.
  file(REMOVE_RECURSE "${TO}")
endif()
file(CREATE_LINK "${FROM}" "${TO}" SYMBOLIC)
