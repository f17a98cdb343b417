# A player who has won the first level with one star and has the gun it gave (so the armory
# announces nothing), in the data folder `folder`: the game started once there, then the save
# imported. Such a player is not guided by the tutorial, so a script finds every screen as it
# is.
function(returning_player folder)
  execute_process(COMMAND ${PROGRAM} --headless --frames 1 --data-dir ${folder}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the first start failed (${rc}): ${err}")
  endif()
  file(WRITE ${folder}-seed.xml
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData>\n"
    "  <LIST_STAR><int>1</int></LIST_STAR>\n"
    "  <LIST_WEAPON><WeData><eWeapon>fn_p90</eWeapon><eLevel>level_1</eLevel>"
    "<bUnlocked>true</bUnlocked><bEquiped>false</bEquiped><iCurrentAmmo>150</iCurrentAmmo>"
    "<iCurrentAmmoInMagazin>0</iCurrentAmmoInMagazin><bIsDefaultGun>false</bIsDefaultGun>"
    "</WeData></LIST_WEAPON>\n</ThePlayerData>\n")
  execute_process(COMMAND ${PROGRAM} save import ${folder}-seed.xml --data-dir ${folder}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the seeded save was refused (${rc}): ${err}")
  endif()
endfunction()
