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
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${LASTLINE_MODULE_INSTALL_DIR}")
  file(RELATIVE_PATH LASTLINE_INSTALLED_SDL_MODULE ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBDIR}/lastline/sdl/liblastline_sdl.so)
else()
  file(RELATIVE_PATH LASTLINE_INSTALLED_SDL_MODULE /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${LASTLINE_MODULE_INSTALL_DIR}/liblastline_sdl.so)
endif()
# And from the asset folder, for a program that was found through a link to its bin folder:
# its assets were found from where it was started, and so is its module.
if(IS_ABSOLUTE "${LASTLINE_INSTALL_ASSETDIR}" OR IS_ABSOLUTE "${LASTLINE_MODULE_INSTALL_DIR}")
  file(RELATIVE_PATH LASTLINE_SDL_MODULE_FROM_ASSETS ${LASTLINE_INSTALL_FULL_ASSETDIR}
       ${CMAKE_INSTALL_FULL_LIBDIR}/lastline/sdl/liblastline_sdl.so)
else()
  file(RELATIVE_PATH LASTLINE_SDL_MODULE_FROM_ASSETS /prefix/${LASTLINE_INSTALL_ASSETDIR}
       /prefix/${LASTLINE_MODULE_INSTALL_DIR}/liblastline_sdl.so)
endif()
