# A normal start on an empty data folder writes a new player's save: the openssl command line
# deciphers it to the XML document with 200 gems, and `lastline save export` shows the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} --headless --frames 60 --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}: ${err}")
endif()
if(NOT EXISTS ${WORK}/PlayerData.xml)
  message(FATAL_ERROR "no PlayerData.xml in ${WORK}")
endif()
execute_process(COMMAND ${PROGRAM} save export --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE exported ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT exported MATCHES "<ThePlayerData[^>]*>.*<iGem>200</iGem>")
  message(FATAL_ERROR "save export (${rc}) did not show a new player: ${err}${exported}")
endif()
if(NOT OPENSSL)
  message(STATUS "the openssl command is not installed: skipped the independent read")
  return()
endif()
# The key: the first 16 bytes of the default pass phrase, in hex.
execute_process(COMMAND ${OPENSSL} enc -d -aes-128-ecb -K 7065626d6f737472696b616c75353832
                        -base64 -A -in ${WORK}/PlayerData.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE deciphered ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "openssl could not decipher the save: ${err}")
endif()
if(NOT deciphered STREQUAL exported)
  message(FATAL_ERROR "openssl and save export disagree:\n${deciphered}\n---\n${exported}")
endif()
