# Takes away an install: every file its manifest lists, then the folders of the game's asset
# folder that are left empty, and that folder (the others, bin/ and share/applications/ among
# them, may be the player's own and stay).
#   cmake -DMANIFEST=<build>/install_manifest.txt -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST}: missing: nothing was installed from this tree "
          "(cmake --install writes it)")
endif()
file(STRINGS "${MANIFEST}" _files)
set(_removed 0)
set(_asset_folder "")
foreach(_file IN LISTS _files)
  # The asset folder is where the list of sprite sheets is.
  if(_file MATCHES "^(.*)/atlases/index\\.json$")
    set(_asset_folder "${CMAKE_MATCH_1}")
  endif()
  if(EXISTS "${_file}" OR IS_SYMLINK "${_file}")
    file(REMOVE "${_file}")
    math(EXPR _removed "${_removed} + 1")
  endif()
endforeach()
if(_asset_folder AND IS_DIRECTORY "${_asset_folder}")
  file(GLOB_RECURSE _folders LIST_DIRECTORIES true "${_asset_folder}/*")
  # The deepest first, so that a folder is empty once its own folders are gone.
  list(SORT _folders ORDER DESCENDING)
  foreach(_folder IN LISTS _folders ITEMS "${_asset_folder}")
    if(IS_DIRECTORY "${_folder}" AND NOT IS_SYMLINK "${_folder}")
      file(GLOB _left LIST_DIRECTORIES true "${_folder}/*")
      if(NOT _left)
        file(REMOVE_RECURSE "${_folder}")
      endif()
    endif()
  endforeach()
endif()
message(STATUS "Removed ${_removed} installed files")
