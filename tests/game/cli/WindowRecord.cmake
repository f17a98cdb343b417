# A run in a real window (the offscreen video driver) is recorded with its measured frames and
# replays headless, on its own frames, to the same state log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt
  "at 0.3 press Button\nat 0.6 press Row#3\nat 0.9 tap 2 -1\nat 1.2 key f11\nat 1.5 quit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
                        ${PROGRAM} --scene Sandbox --data-dir ${WORK}/player
                        --script ${WORK}/script.txt --record ${WORK}/window.txt
                        --state-log ${WORK}/recorded.jsonl --state-every 0.25
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (${rc}): ${err}")
endif()
file(READ ${WORK}/window.txt recording)
# Measured frames differ from each other: each stands alone, none is the headless 1/60 s.
if(NOT recording MATCHES "\n#: frames [0-9.e-]+ [0-9.e-]+ " OR
   recording MATCHES "0.016666666666666666\\*" OR NOT recording MATCHES "\nat [0-9.]+ key f11\n")
  message(FATAL_ERROR "the window's frames or keys were not kept:\n${recording}")
endif()
execute_process(COMMAND ${PROGRAM} --headless --replay ${WORK}/window.txt
                        --data-dir ${WORK}/replay --state-log ${WORK}/replayed.jsonl
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
file(READ ${WORK}/recorded.jsonl recorded)
file(READ ${WORK}/replayed.jsonl replayed)
if(NOT rc EQUAL 0 OR NOT replayed STREQUAL recorded)
  message(FATAL_ERROR "the replay differs (${rc}): ${err}\n${recorded}\n---\n${replayed}")
endif()
