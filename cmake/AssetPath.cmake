# lastline_asset_path(<bindir> <assetdir> <out> <error>): the path from the installed
# program's folder to its assets, which the program goes by to find them. Both folders are
# relative to the prefix (then any prefix, and a moved or copied install, keeps the path
# right), or both absolute (then neither moves with the prefix). One of each would hold only
# for the prefix configured, not for `cmake --install --prefix` elsewhere or for the package:
# <error> then says so, and <out> is empty.
function(lastline_asset_path bindir assetdir out error)
  set(${out} "" PARENT_SCOPE)
  set(${error} "" PARENT_SCOPE)
  if(IS_ABSOLUTE "${bindir}" AND IS_ABSOLUTE "${assetdir}")
    file(RELATIVE_PATH path "${bindir}" "${assetdir}")
  elseif(NOT IS_ABSOLUTE "${bindir}" AND NOT IS_ABSOLUTE "${assetdir}")
    file(RELATIVE_PATH path "/prefix/${bindir}" "/prefix/${assetdir}")
  else()
    set(${error} "CMAKE_INSTALL_BINDIR (${bindir}) and LASTLINE_INSTALL_ASSETDIR (${assetdir}) "
        "must both be relative to the prefix or both be absolute: the program finds its "
        "assets by the path from the one to the other, which one of each does not keep"
        PARENT_SCOPE)
    return()
  endif()
  if(path STREQUAL "")
    set(path .)
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
