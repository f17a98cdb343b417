# The Debian package: `cpack -G DEB` in the build tree makes lastline_<version>_<arch>.deb from
# the install rules (cmake/Install.cmake), under /usr, laid out as Debian lays out a game
# (cmake/package/DebianLayout.cmake): the program in /usr/games, the manual and the changelog
# gzipped, the copyright in /usr/share/doc/lastline, and the font a link to the one of the
# Debian package fonts-wqy-microhei, which it depends on. Its other dependencies are read from
# the libraries the program links by dpkg-shlibdeps (from dpkg-dev); without it the package
# is refused (cmake/package/CheckTools.cmake), as it would name none.
include(AssetPath)

set(CPACK_PACKAGE_NAME lastline)
set(CPACK_PACKAGE_VENDOR "The Last Line developers")
set(CPACK_PACKAGE_CONTACT "The Last Line developers <support@lastline.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D zombie-defence shooter (最后防线)")
# The control file's long description, in lines a package manager shows as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Last Line (最后防线): your soldier holds the defence line against waves of\n"
  "zombies, dogs, spiders, flies and bosses, with ten guns, grenades, freeze,\n"
  "poison and big bombs. Between battles: 45 levels of three difficulties, an\n"
  "armory, passive upgrades and a check-in calendar. The game speaks Chinese.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://lastline.example.org/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
# Most of it (atlas pages, music) is compressed already: xz saves a seventh of the size for
# three times the packing time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# The install the package is made from is of the one part every install rule belongs to, so
# that its list of files goes to install_manifest_Unspecified.txt and build/install_manifest.txt
# stays the list of the player's own `cmake --install`, which the uninstall target reads.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package/CheckTools.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package/DebianLayout.cmake)

# What the layout script needs of this tree.
set(CPACK_LASTLINE_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_LASTLINE_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_LASTLINE_ASSETDIR ${LASTLINE_INSTALL_ASSETDIR})
# /usr/games keeps the program's path to its assets only where bin/ is beside games/.
lastline_asset_path(games "${LASTLINE_INSTALL_ASSETDIR}" _from_games _from_games_error)
if(_from_games STREQUAL LASTLINE_INSTALLED_ASSETS)
  set(CPACK_LASTLINE_GAMES_KEEPS_PATH ON)
else()
  set(CPACK_LASTLINE_GAMES_KEEPS_PATH OFF)
endif()
# Where fonts-wqy-microhei puts the font.
set(CPACK_LASTLINE_SYSTEM_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(CPACK_LASTLINE_STRIP ${CMAKE_STRIP})
find_program(LASTLINE_GZIP gzip REQUIRED)
set(CPACK_LASTLINE_GZIP ${LASTLINE_GZIP})

# The copyright and the changelog, from the project's one version and release date.
string(SUBSTRING "${LASTLINE_RELEASE_DATE}" 0 4 LASTLINE_RELEASE_YEAR)
execute_process(COMMAND date -u -R -d "${LASTLINE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE LASTLINE_RELEASE_STAMP OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _dated)
if(NOT _dated EQUAL 0)
  message(FATAL_ERROR "LASTLINE_RELEASE_DATE (${LASTLINE_RELEASE_DATE}) is no date")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/copyright.in
               ${CMAKE_BINARY_DIR}/package/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/changelog.in
               ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
set(CPACK_LASTLINE_DOCS ${CMAKE_BINARY_DIR}/package)
include(CPack)
