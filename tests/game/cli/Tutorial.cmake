# A brand-new player's first start of the real program, headless, as a script plays it: the
# menu's play button, and then only what the tutorial's hand points at, by name or by a tap
# where it points: the day's check-in and its reward, level 1 on easy, the armory's start, the
# start target, the reload button, the supports and a grenade. A press the hint does not ask
# for (the calendar's close button) is refused and changes nothing. The battle is started by
# the tap on the target, and after the last hint the battle's buttons act freely. Eight of the
# nine presses go through the gate (the grenade's own button is not a guarded one).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt
  "at 5.5 press buPlay\n"
  "at 7.3 press check_in/buClose\n"    # refused: the hand points at the day's tile
  "at 7.6 press buGetReward\n"
  "at 8.5 press buReceive\n"
  "at 9.5 press buButtonLevel#1\n"
  "at 10.5 press buEasy\n"
  "at 11.5 press buStart\n"            # the level map: into the armory
  "at 13.5 press buStart\n"            # the armory: into the battle
  "at 16.5 tap 3.4 -0.4\n"             # the start target
  "at 21 press buResetGun\n"
  "at 22 press buCallSupport\n"
  "at 23 press grenade/buUse\n"
  "at 23.5 tap 1 -1\n"                 # the grenade, thrown
  "at 24 press buCallSupport\n"        # free: no hint shows any more
  "at 25 quit\n")
execute_process(COMMAND ${PROGRAM} --headless --seed 7 --data-dir ${WORK}/player
                        --script ${WORK}/script.txt --state-log ${WORK}/state.jsonl
                        --state-every 0.25
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scripted run failed (${rc}): ${err}")
endif()
string(REGEX MATCHALL "RIGHT POS" right "${err}")
string(REGEX MATCHALL "WRONG POS" wrong "${err}")
list(LENGTH right right_count)
list(LENGTH wrong wrong_count)
if(NOT right_count EQUAL 8 OR NOT wrong_count EQUAL 1)
  message(FATAL_ERROR "the hints let ${right_count} guarded presses through (8 asked for) and refused "
                      "${wrong_count} (1 made off them)")
endif()
file(STRINGS ${WORK}/state.jsonl lines)
set(calendar_after_refusal "")
set(started "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^{\"t\":([0-9.]+)," t "${line}")
  set(t ${CMAKE_MATCH_1})
  if(t GREATER_EQUAL 7.5 AND t LESS 7.6 AND line MATCHES "\"popups\":\\[\"check_in\"\\]")
    set(calendar_after_refusal yes)
  endif()
  if(line MATCHES "\"scene\":\"Gameplay\".*\"wave\":[0-9].*\"startTarget\":null")
    set(started yes)
  endif()
endforeach()
if(NOT calendar_after_refusal)
  message(FATAL_ERROR "the refused close button put the calendar away")
endif()
if(NOT started)
  message(FATAL_ERROR "the tap on the start target did not start the battle")
endif()
list(GET lines -1 last)
if(NOT last MATCHES "\"scene\":\"Gameplay\",\"status\":\"playing\"")
  message(FATAL_ERROR "the run did not end in the battle: ${last}")
endif()
