# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE). Without dpkg-shlibdeps, CPack
# makes a Debian package that depends on nothing and says it succeeded; a player installing
# it would find the game not starting for a missing library. It is refused here instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  # On PATH, as a player's shell finds it.
  find_program(LASTLINE_SHLIBDEPS dpkg-shlibdeps PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT LASTLINE_SHLIBDEPS)
    message(FATAL_ERROR "no dpkg-shlibdeps on PATH, which names the libraries the package "
            "depends on: install the Debian package dpkg-dev (apt-get install dpkg-dev), then "
            "run cpack again")
  endif()
  # The one CPack then runs.
  set(SHLIBDEPS_EXECUTABLE ${LASTLINE_SHLIBDEPS})
endif()
