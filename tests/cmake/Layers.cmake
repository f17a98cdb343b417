# The check of the layers (cmake/CheckLayers.cmake) on small trees of its own: what breaks the
# table is refused with a line naming it, what the table allows passes, and a table that would
# let a folder include one listed after it is itself refused. Run by CTest:
#   cmake -DCHECK=cmake/CheckLayers.cmake -DWORK=dir -P Layers.cmake

file(REMOVE_RECURSE ${WORK})

# A tree in WORK/name holding `files` (path=include,include...) and `table` as its table.
function(tree name table files)
  set(root ${WORK}/${name})
  file(WRITE ${root}/Layers.txt "${table}")
  foreach(entry IN LISTS files)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 path)
    set(text "#pragma once\n")
    list(LENGTH parts count)
    if(count GREATER 1)
      list(GET parts 1 includes)
      string(REPLACE "," ";" includes "${includes}")
      foreach(include IN LISTS includes)
        string(APPEND text "#include \"${include}\"\n")
      endforeach()
    endif()
    file(WRITE ${root}/${path} "${text}")
  endforeach()
endfunction()

# Runs the check on WORK/name: it must pass, or fail with every one of `expected` in its words.
function(expect name pass)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${name} -DTABLE=${WORK}/${name}/Layers.txt
                          -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(pass AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: should pass:\n${out}")
  endif()
  if(NOT pass AND rc EQUAL 0)
    message(FATAL_ERROR "${name}: should fail:\n${out}")
  endif()
  foreach(words IN LISTS ARGN)
    string(FIND "${out}" "${words}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the check does not say \"${words}\":\n${out}")
    endif()
  endforeach()
endfunction()

set(table "engine/core: engine/platform/Log.h\nengine/platform:\ngame/a: engine\ngame/b: engine game/a\ngame/b: open game/c -- being removed\ngame/c: game/a\n")

# Downward includes, a borrowed header, an open entry and a folder's own files: all pass.
tree(allowed "${table}"
     "engine/core/Core.h=engine/platform/Log.h;engine/platform/Log.h;game/a/A.h=engine/core/Core.h;game/b/B.cpp=game/a/A.h,game/c/C.h,game/b/B.h;game/b/B.h;game/c/C.h=game/a/A.h")
expect(allowed TRUE "1 of them known and still open")

# Upward, across, into a folder the table does not know, and from one it does not know.
tree(refused "${table}"
     "engine/core/Core.h=engine/platform/Date.h;engine/platform/Date.h=engine/core/Core.h;game/a/A.cpp=game/b/B.h;game/b/B.h;game/c/C.h=game/b/B.h,game/x/X.h;game/x/X.h;tools/t/T.cpp")
expect(refused FALSE
       "engine/core/Core.h includes engine/platform/Date.h: engine/core may not include engine/platform"
       "engine/platform/Date.h includes engine/core/Core.h: engine/platform may not include engine/core"
       "game/a/A.cpp includes game/b/B.h: game/a may not include game/b"
       "game/c/C.h includes game/b/B.h: game/c may not include game/b"
       "game/c/C.h includes game/x/X.h: game/c may not include a folder the table does not know"
       "tools/t/T.cpp: its folder has no line in the table")

# The same include in angle brackets, and a header named by a path climbing out of its folder.
tree(disguised "${table}" "game/a/A.h;game/b/B.h;game/c/C.h")
file(WRITE ${WORK}/disguised/game/a/A.cpp "#include <game/b/B.h>\n#include \"../c/C.h\"\n#include <vector>\n")
expect(disguised FALSE
       "game/a/A.cpp includes game/b/B.h: game/a may not include game/b"
       "game/a/A.cpp includes ../c/C.h: name a header of the tree from its root")

# A table whose folder names one listed after it would allow a cycle: refused as it stands.
tree(cycle "game/a: game/b\ngame/b: game/a\n" "game/a/A.h")
expect(cycle FALSE "game/a names game/b, which is not listed above it")

message(STATUS "the check of the layers refuses what breaks its table")
