# A broken designer file stops start-up with one line naming file, record and field, exit
# code 3, and the player's data folder untouched.
file(REMOVE_RECURSE ${WORK})
# The copy is of the files themselves: a tree that borrows another's assets has a link here,
# and writing through it would break that tree's data.
get_filename_component(ASSETS ${ASSETS} REALPATH)
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/assets/data/Catalogue/Guns.json "{\"LIST_WEAPON\": {}}")
execute_process(COMMAND ${PROGRAM} --headless --frames 5 --assets-dir ${WORK}/assets
                        --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "expected exit code 3, got ${rc}: ${err}")
endif()
string(REGEX MATCHALL "\n" newlines "${err}")
list(LENGTH newlines count)
set(expected "assets/data/Catalogue/Guns.json: LIST_WEAPON: expected a list")
if(NOT count EQUAL 1 OR NOT err MATCHES "${expected}")
  message(FATAL_ERROR "expected one line with '${expected}', got: ${err}")
endif()
if(EXISTS ${WORK}/data/PlayerData.xml)
  message(FATAL_ERROR "a save was written although the data is broken")
endif()
