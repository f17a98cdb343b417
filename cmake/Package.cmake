# The Debian package: `cpack -G DEB` in the build tree makes lastline_<version>_<arch>.deb from
# the install rules (cmake/Install.cmake), under /usr. Its dependencies are read from the
# libraries the program links (dpkg-shlibdeps, from dpkg-dev).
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
# Most of it (atlas pages, music, the font) is compressed already: xz saves a seventh of the
# size for three times the packing time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
