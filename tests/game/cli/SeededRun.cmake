# Runs of the real program on a save made for the test: the save is imported into a data
# folder of its own (as a player's `save import` does), the program plays a script on the
# screen asked for, on the day asked for, and what it saved is read back with `save export`.
#
#   seed(<folder> STARS "1;3;2" DAY 4 CLAIMED 2026-12-31)
#   play(<folder> SCENE LevelSelection TODAY 2027-01-01 SCRIPT "at 1 press buStart\n...")
#     (one string, ending with a quit; a run is cut off after a minute of game time)
#     -> ${state} (the state log), ${log} (the program's error stream)
#   saved(<folder>)  -> ${save} (the XML document)
#   expect(<text> <regex> <what>)

# A save document with the stars won (one entry per level), the calendar's place and the day
# of the last claim; everything else takes a new player's value when the game reads it.
function(seed folder)
  cmake_parse_arguments(S "" "DAY;CLAIMED" "STARS" ${ARGN})
  set(stars "")
  foreach(s IN LISTS S_STARS)
    string(APPEND stars "<int>${s}</int>")
  endforeach()
  set(doc "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData>")
  string(APPEND doc "<LIST_STAR>${stars}</LIST_STAR>")
  if(DEFINED S_DAY)
    string(APPEND doc "<iCurrentDay>${S_DAY}</iCurrentDay>")
  endif()
  if(S_CLAIMED)
    string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${S_CLAIMED}")
    string(APPEND doc "<iCheckInDay>${CMAKE_MATCH_3}</iCheckInDay>"
                      "<iCheckInMonth>${CMAKE_MATCH_2}</iCheckInMonth>"
                      "<iCheckInYear>${CMAKE_MATCH_1}</iCheckInYear>")
  endif()
  string(APPEND doc "</ThePlayerData>\n")
  file(REMOVE_RECURSE ${folder})
  file(WRITE ${folder}.xml "${doc}")
  execute_process(COMMAND ${PROGRAM} save import ${folder}.xml --data-dir ${folder}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the seed save of ${folder} was refused (${rc}): ${err}")
  endif()
endfunction()

function(play folder)
  cmake_parse_arguments(P "" "SCENE;TODAY;SCRIPT" "" ${ARGN})
  file(WRITE ${folder}-script.txt "${P_SCRIPT}")
  execute_process(COMMAND ${PROGRAM} --headless --data-dir ${folder} --scene ${P_SCENE}
                          --today ${P_TODAY} --script ${folder}-script.txt
                          --state-log ${folder}-state.jsonl --state-every 0.25
                          --seconds 60
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run in ${folder} failed (${rc}): ${err}")
  endif()
  file(READ ${folder}-state.jsonl state)
  set(state "${state}" PARENT_SCOPE)
  set(log "${err}" PARENT_SCOPE)
endfunction()

function(saved folder)
  execute_process(COMMAND ${PROGRAM} save export --data-dir ${folder}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE doc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the save of ${folder} does not read (${rc}): ${err}")
  endif()
  set(save "${doc}" PARENT_SCOPE)
endfunction()

function(expect text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: no '${regex}' in:\n${text}")
  endif()
endfunction()

function(expect_not text regex what)
  if(text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: '${regex}' should not be in:\n${text}")
  endif()
endfunction()

# The value of a reward record in the designer data.
function(reward_value member out)
  file(READ ${REWARDS} json)
  string(JSON count LENGTH "${json}" LIST_REWARD)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" LIST_REWARD ${i} eReward)
    if(name STREQUAL member)
      string(JSON value GET "${json}" LIST_REWARD ${i} iValue)
      set(${out} ${value} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no reward record ${member}")
endfunction()
