# The path from the installed program's folder to its assets, for the layouts a packager may
# ask for, and the refusal of one folder relative to the prefix and the other absolute.
#   cmake -DSOURCE=<source tree> -P AssetPath.cmake
include(${SOURCE}/cmake/AssetPath.cmake)

# program folder | asset folder | the path, or the words of the refusal
set(rows
  "bin|share/lastline|../share/lastline"
  "games|share/lastline|../share/lastline"
  "bin|share/games/lastline|../share/games/lastline"
  "lib/lastline|lib/lastline|."
  "/usr/games|/usr/share/games/lastline|../share/games/lastline"
  "/opt/last line/bin|/opt/last line/share/lastline|../share/lastline"
  "/usr/games|share/lastline|must both be relative to the prefix or both be absolute"
  "bin|/usr/share/games/lastline|must both be relative to the prefix or both be absolute")
set(failures 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 bindir)
  list(GET fields 1 assetdir)
  list(GET fields 2 expected)
  lastline_asset_path("${bindir}" "${assetdir}" path error)
  if(error)
    string(FIND "${error}" "${expected}" at)
    if(at EQUAL -1 OR NOT path STREQUAL "")
      message(SEND_ERROR "${bindir} and ${assetdir}: refused with '${error}', path '${path}'")
    endif()
  elseif(NOT path STREQUAL expected)
    message(SEND_ERROR "${bindir} and ${assetdir}: '${path}', not '${expected}'")
  endif()
endforeach()
