# The way through the screens as a script plays it on the real program, headless: the menu's
# play button once its bar is full, the level map with the day's check-in put away, level 1
# into the armory, a battle paused with Esc and left for the level map from its pause popup,
# where the day put away and not taken is offered again and put away again, the settings on
# the map and back to the menu. The state log shows each screen and popup in turn, the run ends
# on the menu, and no screen on the way names a picture the game lacks. The player has won a
# level already: a new player's way is the tutorial's (Tutorial.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/ReturningPlayer.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
returning_player(${WORK}/player)
file(WRITE ${WORK}/script.txt
  "at 5.5 press buPlay\n"
  "at 7 press buClose\n"              # the day's check-in, put away
  "at 7.5 press buButtonLevel#1\n"
  "at 8 press buStart\n"              # the level map: into the armory
  "at 9.5 press buStart\n"            # the armory: into the battle
  "at 11.5 key escape\n"              # the battle pauses
  "at 12 press pause/buLevelSelection\n"
  "at 14 press check_in/buClose\n"    # the same day, offered again
  "at 14.5 press buSetting\n"
  "at 15 key escape\n"                # the settings close
  "at 15.5 key escape\n"              # the level map's way back to the menu
  "at 17 quit\n")
execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORK}/player --script ${WORK}/script.txt
                        --state-log ${WORK}/state.jsonl --state-every 0.5
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scripted run failed (${rc}): ${err}")
endif()
string(REGEX MATCHALL "[^\n]*has no sprite[^\n]*" missing "${err}")
if(missing)
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "the screens name pictures the game does not have:\n${missing}")
endif()
file(STRINGS ${WORK}/state.jsonl lines)
set(seen "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "\"scene\":\"[A-Za-z]*\"" scene "${line}")
  string(REGEX MATCH "\"popups\":\\[[^]]*\\]" popups "${line}")
  set(step "${scene} ${popups}")
  list(LENGTH seen count)
  if(count EQUAL 0)
    list(APPEND seen "${step}")
  else()
    list(GET seen -1 last)
    if(NOT last STREQUAL step)
      list(APPEND seen "${step}")
    endif()
  endif()
endforeach()
string(REPLACE ";" "\n" seen_text "${seen}")
foreach(expected
    "\"scene\":\"Menu\" \"popups\":\\[\\]"
    "\"scene\":\"LevelSelection\" \"popups\":\\[\"check_in\"\\]"
    "\"scene\":\"LevelSelection\" \"popups\":\\[\\]"
    "\"scene\":\"Weapon\" \"popups\":\\[\\]"
    "\"scene\":\"Gameplay\" \"popups\":\\[\"pause\"\\].*\"scene\":\"LevelSelection\" \"popups\":\\[\"check_in\"\\]"
    "\"scene\":\"LevelSelection\" \"popups\":\\[\"setting\"\\]")
  if(NOT seen_text MATCHES "${expected}")
    message(FATAL_ERROR "the run never showed ${expected}; it went:\n${seen_text}")
  endif()
endforeach()
list(GET seen -1 end)
if(NOT end MATCHES "\"scene\":\"Menu\" \"popups\":\\[\\]")
  message(FATAL_ERROR "the run did not end on the menu; it went:\n${seen_text}")
endif()
