# A bad script line, a bad recording or a flag that does not fit stops the run before it
# starts: exit code 2 and one line naming the file, the line and what is wrong.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_refusal mentions)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err WORKING_DIRECTORY ${WORK})
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines count)
  string(FIND "${err}" "${mentions}" at)
  if(NOT rc EQUAL 2 OR NOT count EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "${ARGN}: expected exit code 2 and one line with '${mentions}', got "
                        "${rc}: ${err}")
  endif()
  if(EXISTS ${WORK}/data)
    message(FATAL_ERROR "${ARGN}: the refused run made its data folder")
  endif()
endfunction()

file(WRITE ${WORK}/bad.txt "# presses\nat 1 press buPause\nat 2 tap 1\n")
expect_refusal("bad.txt:3: tap takes X Y in world units"
               --headless --script bad.txt --data-dir data)
file(WRITE ${WORK}/late.txt "at 2 up\nat 1 up\n")
expect_refusal("late.txt:2: the time 1 comes before 2 of line 1"
               --headless --script late.txt --data-dir data)
expect_refusal("--script: cannot open missing.txt" --headless --script missing.txt --data-dir data)
file(WRITE ${WORK}/broken-recording.txt "#: version 0.1.0\n#: seed 1\n#: today 2031-01-01\n"
                                        "#: scene Sandbox\n#: frames 0.1*0\n")
expect_refusal("broken-recording.txt:5: the frames \"0.1*0\""
               --headless --replay broken-recording.txt --data-dir data)
file(WRITE ${WORK}/short-recording.txt "#: version 0.1.0\n#: today 2031-01-01\n")
expect_refusal("short-recording.txt: the recording has no '#: seed' line"
               --headless --replay short-recording.txt --data-dir data)
expect_refusal("--replay runs headless" --replay short-recording.txt --data-dir data)
expect_refusal("--seed does not go with --replay" --headless --replay x.txt --seed 1 --data-dir data)
expect_refusal("--state-every needs --state-log" --headless --state-every 2 --data-dir data)
expect_refusal("--today needs a date written YYYY-MM-DD, not '2031-02-30'" --today 2031-02-30)
