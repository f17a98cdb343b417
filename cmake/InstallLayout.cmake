# Where an install puts the game: the program in <prefix>/bin, its assets in
# <prefix>/share/lastline (GNUInstallDirs, so a packager can move both). The program finds
# its assets from its own folder, through the path from the one to the other.
include(GNUInstallDirs)

set(LASTLINE_ASSET_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/lastline)
# Both relative (as they are unless a packager says otherwise), or both under the prefix.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${LASTLINE_ASSET_INSTALL_DIR}")
  file(RELATIVE_PATH LASTLINE_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_DATADIR}/lastline)
else()
  file(RELATIVE_PATH LASTLINE_INSTALLED_ASSETS /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${LASTLINE_ASSET_INSTALL_DIR})
endif()
