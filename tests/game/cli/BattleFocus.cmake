# A battle that loses the player pauses as its pause button pauses it, shows the pause popup,
# and stays paused when the player comes back until they resume it themselves; the state log
# shows the battle's own fields throughout (no wave yet, the start target standing, the line
# whole).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt
  "at 1 focus lost\n"
  "at 2 focus gained\n"
  "at 3 press pause/buBack\n"
  "at 4 quit\n")
execute_process(COMMAND ${PROGRAM} --headless --scene Gameplay --level 1 --data-dir ${WORK}/player
                        --script ${WORK}/script.txt --state-log ${WORK}/state.jsonl
                        --state-every 0.5
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the battle failed (${rc}): ${err}")
endif()
file(STRINGS ${WORK}/state.jsonl lines)
list(LENGTH lines count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "expected eight state lines, got ${count}")
endif()
set(battle "\"wave\":-1,\"totalWaves\":2,\"alive\":0,\"lineHp\":[0-9]+,\"lineHpMax\":[0-9]+,")
set(target "\"startTarget\":\\[3.4,-0.4\\],\"zombies\":\\[\\]")
foreach(check "1:1:playing:\\[\\]" "2:0:pause:\\[\"pause\"\\]" "5:0:pause:\\[\"pause\"\\]"
              "6:1:playing:\\[\\]")
  string(REPLACE ":" ";" parts "${check}")
  list(GET parts 0 index)
  list(GET parts 1 scale)
  list(GET parts 2 status)
  list(GET parts 3 popups)
  list(GET lines ${index} line)
  if(NOT line MATCHES "\"timeScale\":${scale},\"scene\":\"Gameplay\",\"status\":\"${status}\",${battle}\"gems\":[0-9]+,\"popups\":${popups},${target}")
    message(FATAL_ERROR "state line ${index} is not ${status} at time scale ${scale}: ${line}")
  endif()
endforeach()
