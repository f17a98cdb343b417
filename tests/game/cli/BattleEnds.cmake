# Level 1 played from the command line to both of its ends by a script alone. Shooting only the
# start target loses: the first wave walks to the line and strikes it until it falls, and the
# game over comes once, with its popup. The inputs of a battle the bot won, played again as a
# plain script on the same seed from a new player's save, win it: the victory comes once, after
# the second wave, with its popup; and the bot's own recording replays to the same state log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(check_ending name log states ending other)
  string(REGEX MATCHALL "${ending}" endings "${log}")
  list(LENGTH endings count)
  if(NOT count EQUAL 1 OR log MATCHES "${other}")
    message(FATAL_ERROR "${name}: '${ending}' ${count} times (or '${other}' too):\n${log}")
  endif()
  list(GET states -1 last)
  string(TOLOWER "${ending}" popup)
  string(REPLACE " " "" popup "${popup}")
  if(NOT last MATCHES "\"status\":\"pause\"" OR NOT last MATCHES "\"popups\":\\[\"${popup}\"\\]")
    message(FATAL_ERROR "${name}: the battle does not stand on its ${popup} popup:\n${last}")
  endif()
endfunction()

file(WRITE ${WORK}/lose.txt "at 0.5 tap 3.4 -0.4\nat 120 quit\n")
execute_process(COMMAND ${PROGRAM} --headless --scene Gameplay --level 1 --seed 3
                        --data-dir ${WORK}/lose --script ${WORK}/lose.txt
                        --state-log ${WORK}/lose.jsonl
                RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the lost battle failed (${rc}): ${log}")
endif()
file(STRINGS ${WORK}/lose.jsonl states)
list(GET states 0 first)
if(NOT first MATCHES "\"wave\":-1,.*\"startTarget\":null")
  message(FATAL_ERROR "the shot did not take the start target: ${first}")
endif()
set(walked FALSE)
set(struck FALSE)
foreach(state IN LISTS states)
  if(state MATCHES "\"wave\":0,.*\"state\":\"moving\"")
    set(walked TRUE)
  endif()
  if(state MATCHES "\"state\":\"attack\"" AND state MATCHES "\"lineHp\":[1-9][0-9]*,\"lineHpMax\":400")
    set(struck TRUE)
  endif()
endforeach()
if(NOT walked OR NOT struck)
  message(FATAL_ERROR "the first wave did not walk to the line and strike it")
endif()
list(GET states -1 last)
if(NOT last MATCHES "\"lineHp\":0,")
  message(FATAL_ERROR "the line still stands at the end: ${last}")
endif()
check_ending("the lost battle" "${log}" "${states}" "GAME OVER" "VICTORY")

execute_process(COMMAND ${PROGRAM} --autoplay --headless --level 1 --difficulty easy --seed 7
                        --today 2026-12-23 --data-dir ${WORK}/bot --record ${WORK}/bot.txt
                        --state-log ${WORK}/bot.jsonl
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES ": victory after ")
  message(FATAL_ERROR "the bot did not win the battle to take its inputs from (${rc}): ${out}${err}")
endif()
# The bot's finger comes in while a frame runs and takes effect in the next: its recording
# replays to the very same battle.
execute_process(COMMAND ${PROGRAM} --headless --replay ${WORK}/bot.txt --data-dir ${WORK}/replay
                        --state-log ${WORK}/replayed.jsonl
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
file(READ ${WORK}/bot.jsonl played)
file(READ ${WORK}/replayed.jsonl replayed)
if(NOT rc EQUAL 0 OR NOT replayed STREQUAL played)
  message(FATAL_ERROR "the bot's battle replays otherwise (${rc}): ${err}")
endif()
file(STRINGS ${WORK}/bot.txt recorded)
set(inputs "")
foreach(line IN LISTS recorded)
  if(line MATCHES "^at ")
    string(APPEND inputs "${line}\n")
  endif()
endforeach()
file(WRITE ${WORK}/win.txt "${inputs}")
execute_process(COMMAND ${PROGRAM} --headless --scene Gameplay --level 1 --difficulty easy
                        --seed 7 --today 2026-12-23 --data-dir ${WORK}/win
                        --script ${WORK}/win.txt --state-log ${WORK}/win.jsonl
                RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the won battle failed (${rc}): ${log}")
endif()
file(STRINGS ${WORK}/win.jsonl states)
set(second FALSE)
foreach(state IN LISTS states)
  if(state MATCHES "\"wave\":1,\"totalWaves\":2,\"alive\":[1-9]")
    set(second TRUE)
  endif()
endforeach()
if(NOT second)
  message(FATAL_ERROR "the second wave never came")
endif()
check_ending("the won battle" "${log}" "${states}" "VICTORY" "GAME OVER")
