# Where an install puts the game: the program in <prefix>/bin, its assets in
# <prefix>/share/lastline (GNUInstallDirs and LASTLINE_INSTALL_ASSETDIR, so that a packager
# can move both). The program finds its assets from its own folder, through the path from the
# one to the other (cmake/AssetPath.cmake), and last in the asset folder of the configured
# prefix.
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
