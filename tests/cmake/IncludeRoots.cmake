# Each layer's include folders let it see only the layers below it: an engine file that
# includes a game header, or a game file that includes the app, does not build. Run by CTest:
#   cmake -DCOMPILER=c++ -DENGINE_DIRS=a|b -DGAME_DIRS=c|d -DWORK=dir -P IncludeRoots.cmake
# The folders are the targets' own (their interface include directories), so the check
# follows the build as it is configured.

string(REPLACE "|" ";" ENGINE_DIRS "${ENGINE_DIRS}")
string(REPLACE "|" ";" GAME_DIRS "${GAME_DIRS}")
file(MAKE_DIRECTORY ${WORK})

function(expect_build name header should dirs)
  set(flags)
  foreach(dir IN LISTS dirs)
    list(APPEND flags -I${dir})
  endforeach()
  file(WRITE ${WORK}/${name}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${WORK}/${name}.cpp
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(should AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: ${header} should build:\n${out}")
  endif()
  if(NOT should)
    # It must fail for want of the file, not for some other reason.
    if(rc EQUAL 0 OR NOT out MATCHES "No such file|file not found")
      message(FATAL_ERROR "${name}: ${header} must not be found:\n${out}")
    endif()
  endif()
endfunction()

expect_build(engine_sees_itself engine/core/Signal.h TRUE "${ENGINE_DIRS}")
expect_build(engine_cannot_see_the_game game/foundation/Event.h FALSE "${ENGINE_DIRS}")
expect_build(game_sees_itself_and_the_engine game/foundation/Event.h TRUE
             "${GAME_DIRS};${ENGINE_DIRS}")
expect_build(game_cannot_see_the_app app/CommandLine.h FALSE "${GAME_DIRS};${ENGINE_DIRS}")
message(STATUS "the layers hold")
