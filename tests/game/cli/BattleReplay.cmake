# A battle started from the command line, paused, resumed and started again from its pause
# popup, replays from its recording to the same state log and the same last frame; the log
# shows the pause popup while it stands.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt
  "at 0.5 press buPause\n"
  "at 1 press pause/buBack\n"
  "at 1.5 press buPause\n"
  "at 2 press pause/buReplay\n"
  "at 3.5 quit\n")
execute_process(COMMAND ${PROGRAM} --headless --scene Gameplay --level 3 --difficulty normal
                        --data-dir ${WORK}/player --script ${WORK}/script.txt
                        --record ${WORK}/battle.txt --state-log ${WORK}/recorded.jsonl
                        --state-every 0.25 --screenshot ${WORK}/recorded.png
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recorded battle failed (${rc}): ${err}")
endif()
file(READ ${WORK}/battle.txt recording)
file(READ ${WORK}/recorded.jsonl recorded)
if(NOT recording MATCHES "#: level 3\n#: difficulty normal\n" OR
   NOT recorded MATCHES "\"t\":1,\"gameTime\":0.533,\"timeScale\":0,\"scene\":\"Gameplay\"[^\n]*\"popups\":\\[\"pause\"\\]")
  message(FATAL_ERROR "the battle was not recorded as asked, or the pause did not hold:\n"
                      "${recorded}")
endif()
execute_process(COMMAND ${PROGRAM} --headless --replay ${WORK}/battle.txt
                        --data-dir ${WORK}/replay --state-log ${WORK}/replayed.jsonl
                        --screenshot ${WORK}/replayed.png
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
file(READ ${WORK}/replayed.jsonl replayed)
file(SHA256 ${WORK}/recorded.png recorded_frame)
file(SHA256 ${WORK}/replayed.png replayed_frame)
if(NOT rc EQUAL 0 OR NOT replayed STREQUAL recorded OR NOT replayed_frame STREQUAL recorded_frame)
  message(FATAL_ERROR "the replayed battle differs (${rc}): ${err}\n${replayed}")
endif()
