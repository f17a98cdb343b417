# What `cmake --install build [--prefix P]` lays out, as a Linux desktop expects a game:
#   bin/lastline                                      the program
#   lib/lastline/sdl/liblastline_sdl.so               its window and sound (SdlBackend.h)
#   share/lastline/                                   its assets (found from the program)
#   share/applications/<id>.desktop                   the menu entry
#   share/metainfo/<id>.metainfo.xml                  what a software centre shows
#   share/icons/hicolor/{scalable,NxN}/apps/<id>.*    the icon, drawn from its SVG at each size
#   share/man/man6/lastline.6                         the manual, made from --help
# `cmake --build build --target uninstall` takes away what the last `cmake --install` put in.
# The desktop id names the game everywhere a desktop keeps it; it never changes once shipped.
set(LASTLINE_APP_ID org.example.lastline)
set(LASTLINE_ICON_SOURCE ${PROJECT_SOURCE_DIR}/app/web/icon.svg)
# Also in a tree that takes its sprites from another (which looks for no rsvg-convert of its own).
find_program(LASTLINE_RSVG rsvg-convert REQUIRED)
set(LASTLINE_ICON_SIZES 48 64 96 128 192 256 512)
set(_desktop ${CMAKE_BINARY_DIR}/desktop)

configure_file(${PROJECT_SOURCE_DIR}/app/desktop/lastline.desktop.in
               ${_desktop}/${LASTLINE_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/desktop/lastline.metainfo.xml.in
               ${_desktop}/${LASTLINE_APP_ID}.metainfo.xml @ONLY)

set(_icons)
foreach(_size IN LISTS LASTLINE_ICON_SIZES)
  set(_icon ${_desktop}/icons/${_size}x${_size}/${LASTLINE_APP_ID}.png)
  add_custom_command(
    OUTPUT ${_icon}
    COMMAND lastline_atlas icon ${LASTLINE_RSVG} ${LASTLINE_ICON_SOURCE} ${_size} ${_icon}
    DEPENDS ${LASTLINE_ICON_SOURCE} lastline_atlas
    COMMENT "Drawing the ${_size}x${_size} icon"
    VERBATIM)
  list(APPEND _icons ${_icon})
  install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

set(_manual ${_desktop}/lastline.6)
add_custom_command(
  OUTPUT ${_manual}
  COMMAND lastline_manpage $<TARGET_FILE:lastline> ${LASTLINE_RELEASE_DATE} ${_manual}
  DEPENDS lastline lastline_manpage
  COMMENT "Writing the manual page from lastline --help"
  VERBATIM)
add_custom_target(lastline_desktop ALL DEPENDS ${_icons} ${_manual})

install(TARGETS lastline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS lastline_sdl_module LIBRARY DESTINATION ${LASTLINE_MODULE_INSTALL_DIR})
# A tree that takes another's assets has only a link to them: the files are copied from there.
# The artists' contact sheet and the designers' notes stay in the build tree.
if(LASTLINE_PREBUILT_ASSETS)
  set(_assets ${LASTLINE_PREBUILT_ASSETS})
else()
  set(_assets ${LASTLINE_ASSET_OUTPUT_DIR})
endif()
install(DIRECTORY ${_assets}/ DESTINATION ${LASTLINE_INSTALL_ASSETDIR}
        PATTERN contact-sheet.png EXCLUDE PATTERN README.md EXCLUDE)
install(FILES ${_desktop}/${LASTLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/${LASTLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LASTLINE_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LASTLINE_APP_ID}.svg)
install(FILES ${_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The files build/install_manifest.txt lists, as the last `cmake --install` wrote it (the
# package's build keeps out of it: cmake/Package.cmake), and the game's asset folder.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Taking away what cmake --install put in"
  VERBATIM)
