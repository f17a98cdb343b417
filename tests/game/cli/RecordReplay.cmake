# A recorded run replays to the same state log line for line and to the same last frame, from
# the save it began with, and never touches a player's own save: not the default data folder
# (a temporary one is made and removed), and not a folder named with --data-dir that holds a
# game already.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tmp ${WORK}/home/lastline)

function(run)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp XDG_DATA_HOME=${WORK}/home
                          ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(err ${err} PARENT_SCOPE)
endfunction()

function(expect_same a b what)
  file(READ ${a} left)
  file(READ ${b} right)
  if(NOT left STREQUAL right)
    message(FATAL_ERROR "${what}: ${a} and ${b} differ")
  endif()
endfunction()

# The player: a save of their own with something in it, in the default folder too.
run(--headless --frames 5 --data-dir ${WORK}/player)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first start failed (${rc}): ${err}")
endif()
file(COPY ${WORK}/player/PlayerData.xml ${WORK}/player/settings DESTINATION ${WORK}/home/lastline)
file(SHA256 ${WORK}/player/PlayerData.xml player_save)

# Buttons, a drag on the list, keys, focus, and a state line every quarter second.
file(WRITE ${WORK}/script.txt
  "at 0.2 press Button\n"
  "at 0.4 press Row#3\n"
  "at 0.6 tap 2 -1\n"
  "at 0.8 down 5.5 -1\nat 0.9 move 5.5 1.5\nat 1.0 move 5.5 2.5\nat 1.1 up\n"
  "at 1.3 key space\n"
  "at 1.5 focus lost\nat 1.7 focus gained\n"
  "at 2.1 press Row#6\n"
  "at 2.5 quit\n")
run(--headless --scene Sandbox --data-dir ${WORK}/player --script ${WORK}/script.txt
    --today 2031-05-06 --state-log ${WORK}/recorded.jsonl --state-every 0.25
    --record ${WORK}/recording.txt --screenshot ${WORK}/recorded.png)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recorded run failed (${rc}): ${err}")
endif()
file(READ ${WORK}/recording.txt recording)
foreach(kept "#: today 2031-05-06" "#: scene Sandbox" "#: state-every 0.25" "#: save   <iGem>200</iGem>"
             "#: settings i firsttime 1" "\nat 0.6 tap 2 -1\n" "\nat 2.5 quit\n")
  string(FIND "${recording}" "${kept}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the recording has no '${kept}':\n${recording}")
  endif()
endforeach()
file(STRINGS ${WORK}/recorded.jsonl lines)
list(LENGTH lines count)
list(GET lines 0 first)
if(NOT count EQUAL 10 OR NOT first MATCHES "^\\{\"t\":0.25,.*\"scene\":\"Sandbox\",\"status\":null,")
  message(FATAL_ERROR "expected ten state lines from t 0.25, got ${count}: ${first}")
endif()

# In a temporary folder: the player's default folder is left alone, the folder goes after.
file(SHA256 ${WORK}/home/lastline/PlayerData.xml home_save)
run(--headless --replay ${WORK}/recording.txt --state-log ${WORK}/replayed.jsonl
    --screenshot ${WORK}/replayed.png)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay failed (${rc}): ${err}")
endif()
expect_same(${WORK}/recorded.jsonl ${WORK}/replayed.jsonl "the state logs")
expect_same(${WORK}/recorded.png ${WORK}/replayed.png "the last frames")
file(SHA256 ${WORK}/home/lastline/PlayerData.xml after)
file(GLOB left ${WORK}/tmp/*)
if(NOT after STREQUAL home_save OR left)
  message(FATAL_ERROR "the replay touched the default folder or left ${left} behind")
endif()

# In an empty folder of one's own: the same again, and the folder keeps what the replay did.
run(--headless --replay ${WORK}/recording.txt --data-dir ${WORK}/fresh
    --state-log ${WORK}/again.jsonl)
expect_same(${WORK}/recorded.jsonl ${WORK}/again.jsonl "the state logs in a given folder")
if(NOT EXISTS ${WORK}/fresh/PlayerData.xml)
  message(FATAL_ERROR "the replay in ${WORK}/fresh kept no save")
endif()

# Never over a game's own folder.
run(--headless --replay ${WORK}/recording.txt --data-dir ${WORK}/player)
file(SHA256 ${WORK}/player/PlayerData.xml after)
if(NOT rc EQUAL 2 OR NOT err MATCHES "a replay never replaces a game's files" OR
   NOT after STREQUAL player_save)
  message(FATAL_ERROR "a replay over the player's folder was not refused (${rc}): ${err}")
endif()
