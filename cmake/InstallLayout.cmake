# Where an install puts the game: the program in <prefix>/bin, its assets in
# <prefix>/share/lastline and its window and sound module in <prefix>/lib/lastline
# (GNUInstallDirs, so a packager can move them). The program finds both from its own folder,
# through the path from the one to the other.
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

set(LASTLINE_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/lastline)
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${LASTLINE_MODULE_INSTALL_DIR}")
  file(RELATIVE_PATH LASTLINE_INSTALLED_SDL_MODULE ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBDIR}/lastline/liblastline_sdl.so)
else()
  file(RELATIVE_PATH LASTLINE_INSTALLED_SDL_MODULE /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${LASTLINE_MODULE_INSTALL_DIR}/liblastline_sdl.so)
endif()
