# With no display and no video driver asked for, a window run says so in one line and exits 1,
# instead of playing on in a window nobody can see. A machine that does open a window without
# a display (a console's own driver) skips, and notes it in the skip ledger.
file(REMOVE_RECURSE ${DATA})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          ${PROGRAM} --frames 5 --data-dir ${DATA}
  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(rc EQUAL 0)
  set(why "a window opened without a display on this machine; nothing to check")
  message("skipped: ${why}")
  if(DEFINED ENV{LASTLINE_SKIPPED_ROWS} AND NOT "$ENV{LASTLINE_SKIPPED_ROWS}" STREQUAL "")
    file(APPEND "$ENV{LASTLINE_SKIPPED_ROWS}" "console-video\tcli.no_display\t${why}\n")
  endif()
  return()
endif()
if(NOT rc EQUAL 1 OR NOT err MATCHES "lastline: no display to open a window on[^\n]*--headless")
  message(FATAL_ERROR "expected exit code 1 and one line about the missing display, got ${rc}: ${err}")
endif()
