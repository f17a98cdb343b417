# Run by cpack on the installed files before it packs them (CPACK_PRE_BUILD_SCRIPTS): lays
# them out as Debian lays out a game.
#   - the program in /usr/games, beside /usr/bin, so that its path to its assets holds, and
#     without the compilers' notes (.comment, .note), as Debian strips a program;
#   - the manual gzipped, as man reads it;
#   - /usr/share/doc/lastline with the copyright and the changelog (gzipped);
#   - the font a link to the one of fonts-wqy-microhei, which the package depends on, instead
#     of a copy of its 5 MB (an install from source keeps the copy, and its licence beside it).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(_prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
set(_root ${CPACK_TEMPORARY_DIRECTORY})

# A folder of the install, as the package puts it, and where it is now.
function(_installed folder out final)
  if(IS_ABSOLUTE "${folder}")
    set(${final} "${folder}" PARENT_SCOPE)
  else()
    set(${final} "${_prefix}/${folder}" PARENT_SCOPE)
    set(folder "${_prefix}/${folder}")
  endif()
  set(${out} "${_root}${folder}" PARENT_SCOPE)
endfunction()

function(_gzip file)
  execute_process(COMMAND ${CPACK_LASTLINE_GZIP} -9nf "${file}" RESULT_VARIABLE _zipped)
  if(NOT _zipped EQUAL 0)
    message(FATAL_ERROR "${file}: gzip failed")
  endif()
endfunction()

if(NOT IS_ABSOLUTE "${CPACK_LASTLINE_BINDIR}")
  if(NOT CPACK_LASTLINE_GAMES_KEEPS_PATH)
    message(FATAL_ERROR "the package puts the program in games/, from where its path to the "
            "assets (${CPACK_LASTLINE_ASSETDIR}) would not hold: give CMAKE_INSTALL_BINDIR a "
            "folder beside games/ (as bin is)")
  endif()
  _installed("${CPACK_LASTLINE_BINDIR}" _bin _bin_final)
  _installed(games _games _games_final)
  file(MAKE_DIRECTORY "${_games}")
  file(RENAME "${_bin}/lastline" "${_games}/lastline")
  execute_process(COMMAND ${CPACK_LASTLINE_STRIP} --remove-section=.comment --remove-section=.note
                          "${_games}/lastline" RESULT_VARIABLE _stripped)
  if(NOT _stripped EQUAL 0)
    message(FATAL_ERROR "${_games}/lastline: ${CPACK_LASTLINE_STRIP} failed")
  endif()
  file(GLOB _left "${_bin}/*")
  if(NOT _left)
    file(REMOVE_RECURSE "${_bin}")
  endif()
endif()

_installed("${CPACK_LASTLINE_MANDIR}/man6" _manual _manual_final)
_gzip("${_manual}/lastline.6")

_installed(share/doc/lastline _doc _doc_final)
file(MAKE_DIRECTORY "${_doc}")
file(COPY "${CPACK_LASTLINE_DOCS}/copyright" "${CPACK_LASTLINE_DOCS}/changelog"
     DESTINATION "${_doc}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
_gzip("${_doc}/changelog")

_installed("${CPACK_LASTLINE_ASSETDIR}/fonts" _fonts _fonts_final)
file(REMOVE "${_fonts}/wqy-microhei.ttc" "${_fonts}/wqy-microhei-LICENSE.txt")
# Relative, as Debian links within /usr.
file(RELATIVE_PATH _to_font "${_fonts_final}" "${CPACK_LASTLINE_SYSTEM_FONT}")
file(CREATE_LINK "${_to_font}" "${_fonts}/wqy-microhei.ttc" SYMBOLIC)
