# Runs the program with ARGS and expects exit code 0 and standard output matching EXPECT: a
# run that prints the right words but fails its shutdown (or reports a leak) is a failure.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}: ${out} ${err}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected '${EXPECT}' in the output: ${out}")
endif()
