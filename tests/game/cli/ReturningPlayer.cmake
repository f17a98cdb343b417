# A player who has won the first level with one star and has the gun it gave (so the armory
# announces nothing), in the data folder `folder`: the game started once there, then the save
# returning-player.xml imported. Such a player is not guided by the tutorial, so a script
# finds every screen as it is.
function(returning_player folder)
  execute_process(COMMAND ${PROGRAM} --headless --frames 1 --data-dir ${folder}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the first start failed (${rc}): ${err}")
  endif()
  execute_process(COMMAND ${PROGRAM} save import ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/returning-player.xml
                          --data-dir ${folder}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the seeded save was refused (${rc}): ${err}")
  endif()
endfunction()
