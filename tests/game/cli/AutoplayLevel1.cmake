# A new player's first battle played by the bot, headless, from an empty data folder: it
# wins level 1 on easy, tells so in its one line, quits with 0, the state log ends on the
# victory popup over a line still standing, and the save keeps the star.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} --autoplay --headless --level 1 --difficulty easy --seed 7
                        --data-dir ${WORK} --state-log ${WORK}/state.jsonl
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the bot's run exited with ${rc}: ${out}${err}")
endif()
string(STRIP "${out}" out)
if(NOT out MATCHES "^lastline: autoplay level 1 difficulty easy: victory after [0-9]+\\.[0-9] s, line [0-9]+/[0-9]+, stars 1$")
  message(FATAL_ERROR "the bot did not tell a victory in one line:\n${out}")
endif()
file(STRINGS ${WORK}/state.jsonl states)
list(GET states -1 last)
if(NOT last MATCHES "\"lineHp\":[1-9]" OR NOT last MATCHES "\"popups\":\\[\"victory\"\\]")
  message(FATAL_ERROR "the state log does not end on a victory over a standing line:\n${last}")
endif()
execute_process(COMMAND ${PROGRAM} save export --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE exported ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT exported MATCHES "<LIST_STAR>[ \r\n]*<int>1</int>[ \r\n]*</LIST_STAR>")
  message(FATAL_ERROR "the save does not hold level 1's star (${rc}): ${err}${exported}")
endif()
