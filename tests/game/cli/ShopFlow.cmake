# The gem offers as a script plays them on the real program, headless, on the test services:
# the gem counter opens the shop, a pack is bought through the test store, the free-gem video
# is watched and its gems taken. The state log shows each window in turn and the gems rising,
# the save holds them, and the recorded run replays to the same state log. A store that
# declines changes nothing. The player has won a level, so no tutorial step holds the
# buttons.
include(${CMAKE_CURRENT_LIST_DIR}/ReturningPlayer.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
returning_player(${WORK}/player)
returning_player(${WORK}/declined)

function(run)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run failed (${rc}): ${err}")
  endif()
endfunction()

# The gems and the windows of each state line, each change once.
function(steps log out)
  file(STRINGS ${log} lines)
  set(seen "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"gems\":[0-9]+,\"popups\":\\[[^]]*\\]" step "${line}")
    list(LENGTH seen count)
    if(count GREATER 0)
      list(GET seen -1 last)
    endif()
    if(count EQUAL 0 OR NOT last STREQUAL step)
      list(APPEND seen "${step}")
    endif()
  endforeach()
  string(REPLACE ";" "\n" text "${seen}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/script.txt
  "at 2 press check_in/buClose\n"    # the map offers the day's check-in first
  "at 2.5 press buGem\n"
  "at 3 press pack_2/buBuy\n"        # the test store asks, and approves a second later
  "at 5.5 press buThis\n"            # the free-gem video: five seconds
  "at 11.5 press buReceive\n"
  "at 12 press shop/buBack\n"
  "at 12.5 quit\n")
run(--headless --scene LevelSelection --data-dir ${WORK}/player --ads finish --store approve
    --script ${WORK}/script.txt --state-log ${WORK}/state.jsonl --state-every 0.25
    --record ${WORK}/recording.txt)
steps(${WORK}/state.jsonl went)
foreach(expected
    "\"gems\":200,\"popups\":\\[\"shop\"\\]"
    "\"gems\":200,\"popups\":\\[\"shop\",\"TestStore\"\\]"
    "\"gems\":420,\"popups\":\\[\"shop\"\\]"
    "\"gems\":420,\"popups\":\\[\"shop\",\"TestVideo\"\\]"
    "\"gems\":420,\"popups\":\\[\"shop\",\"reward\"\\]"
    "\"gems\":440,\"popups\":\\[\"shop\"\\]"
    "\"gems\":440,\"popups\":\\[\\]")
  if(NOT went MATCHES "${expected}")
    message(FATAL_ERROR "the run never showed ${expected}; it went:\n${went}")
  endif()
endforeach()
execute_process(COMMAND ${PROGRAM} save check --data-dir ${WORK}/player OUTPUT_VARIABLE saved)
if(NOT saved MATCHES "440 gems")
  message(FATAL_ERROR "the save does not hold the gems: ${saved}")
endif()
file(READ ${WORK}/recording.txt recording)
if(NOT recording MATCHES "#: ads finish\n#: store approve\n")
  message(FATAL_ERROR "the recording forgot how the test services answered:\n${recording}")
endif()
run(--headless --replay ${WORK}/recording.txt --state-log ${WORK}/replayed.jsonl)
file(READ ${WORK}/state.jsonl recorded)
file(READ ${WORK}/replayed.jsonl replayed)
if(NOT replayed STREQUAL recorded)
  message(FATAL_ERROR "the replay differs:\n${recorded}\n---\n${replayed}")
endif()

# The same purchase, declined.
run(--headless --scene LevelSelection --data-dir ${WORK}/declined --store decline
    --script ${WORK}/script.txt --state-log ${WORK}/declined.jsonl --seconds 5)
steps(${WORK}/declined.jsonl went)
if(NOT went MATCHES "\"popups\":\\[\"shop\",\"TestStore\"\\]" OR went MATCHES "\"gems\":420")
  message(FATAL_ERROR "a declined purchase went:\n${went}")
endif()
execute_process(COMMAND ${PROGRAM} save check --data-dir ${WORK}/declined OUTPUT_VARIABLE saved)
if(NOT saved MATCHES "200 gems")
  message(FATAL_ERROR "a declined purchase changed the save: ${saved}")
endif()
