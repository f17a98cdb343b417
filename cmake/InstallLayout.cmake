# Where an install puts the game: the program in <prefix>/bin, its assets in
# <prefix>/share/lastline (GNUInstallDirs and LASTLINE_INSTALL_ASSETDIR, so that a packager
# can move both) and its window and sound module in <prefix>/lib/lastline/sdl. The program finds
# its assets from its own folder, through the path from the one to the other
# (cmake/AssetPath.cmake), and last in the asset folder of the configured prefix; and its
# module through the path from its folder to the module's.
include(GNUInstallDirs)
include(AssetPath)

set(LASTLINE_INSTALL_ASSETDIR ${CMAKE_INSTALL_DATADIR}/lastline CACHE PATH
    "Where an install puts the game's assets: relative to the prefix, or absolute")
lastline_asset_path("${CMAKE_INSTALL_BINDIR}" "${LASTLINE_INSTALL_ASSETDIR}"
                    LASTLINE_INSTALLED_ASSETS _asset_path_error)
if(_asset_path_error)
  message(FATAL_ERROR "${_asset_path_error}")
endif()
if(IS_ABSOLUTE "${LASTLINE_INSTALL_ASSETDIR}")
  set(LASTLINE_INSTALL_FULL_ASSETDIR ${LASTLINE_INSTALL_ASSETDIR})
else()
  set(LASTLINE_INSTALL_FULL_ASSETDIR ${CMAKE_INSTALL_PREFIX}/${LASTLINE_INSTALL_ASSETDIR})
endif()

# A folder of its own below lib/lastline: a Debian package's scripts would otherwise run
# ldconfig for it, as for a library others link.
set(LASTLINE_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/lastline/sdl)
# The path from an installed folder (relative to the prefix, or absolute: its full path then
# too) to the module.
function(lastline_module_path from full_from out)
  set(module ${LASTLINE_MODULE_INSTALL_DIR}/liblastline_sdl.so)
  if(IS_ABSOLUTE "${from}" OR IS_ABSOLUTE "${LASTLINE_MODULE_INSTALL_DIR}")
    file(RELATIVE_PATH path "${full_from}" "${CMAKE_INSTALL_FULL_LIBDIR}/lastline/sdl/liblastline_sdl.so")
  else()
    file(RELATIVE_PATH path "/prefix/${from}" "/prefix/${module}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
lastline_module_path("${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_FULL_BINDIR}"
                     LASTLINE_INSTALLED_SDL_MODULE)
# And from the asset folder, for a program that was found through a link to its bin folder:
# its assets were found from where it was started, and so is its module.
lastline_module_path("${LASTLINE_INSTALL_ASSETDIR}" "${LASTLINE_INSTALL_FULL_ASSETDIR}"
                     LASTLINE_SDL_MODULE_FROM_ASSETS)
