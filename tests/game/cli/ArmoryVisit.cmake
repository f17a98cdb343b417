# A player with gems walks into the armory of the real program, headless: buys a shotgun
# outright, upgrades it, buys shells and equips it; buys the metal barricade, upgrades it and
# puts it in the line; buys a big bomb; then starts the battle chosen on the map. The save the
# battle starts from holds each of them as bought, and the battle is the one chosen.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROGRAM} --headless --frames 1 --data-dir ${WORK}/player
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first start failed (${rc}): ${err}")
endif()
# One level won (no tutorial), level 6 on normal chosen on the map, 2000 gems.
file(WRITE ${WORK}/seed.xml
  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData>\n"
  "  <CURRENT_DIFFICUFT>normal</CURRENT_DIFFICUFT>\n  <iCurrentLevel>5</iCurrentLevel>\n"
  "  <iGem>2000</iGem>\n  <LIST_STAR><int>1</int></LIST_STAR>\n</ThePlayerData>\n")
execute_process(COMMAND ${PROGRAM} save import ${WORK}/seed.xml --data-dir ${WORK}/player
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the seeded save was refused (${rc}): ${err}")
endif()
file(WRITE ${WORK}/script.txt
  "at 0.5 press buReceive\n"     # the P90, won with the first level, is announced
  "at 1 press buThis#2\n"        # the shotgun
  "at 1.25 press buUnlockNow\n"
  "at 1.75 press buReceive\n"
  "at 2 press buUpgrade\n"
  "at 2.25 press buBuyAmmo\n"    # 30 shells
  "at 2.5 press buEquip#2\n"
  "at 3 press buPanel#2\n"
  "at 3.25 press buThis#2\n"     # the metal barricade
  "at 3.5 press buUnlockNow\n"
  "at 4 press buReceive\n"
  "at 4.25 press buUpgrade\n"
  "at 4.5 press buEquip#2\n"
  "at 5 press buPanel#3\n"
  "at 5.25 press buThis#4\n"     # the big bomb
  "at 5.5 press buBuy\n"
  "at 6 press buStart\n"
  "at 8 quit\n")
execute_process(COMMAND ${PROGRAM} --headless --scene Weapon --data-dir ${WORK}/player
                        --script ${WORK}/script.txt --state-log ${WORK}/state.jsonl
                        --state-every 0.5
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the armory visit failed (${rc}): ${err}")
endif()
file(STRINGS ${WORK}/state.jsonl lines)
list(GET lines -1 last)
# Level 6 comes in four waves.
if(NOT last MATCHES "\"scene\":\"Gameplay\",\"status\":\"playing\"" OR
   NOT last MATCHES "\"totalWaves\":4")
  message(FATAL_ERROR "the run did not end in level 6:\n${last}\n${err}")
endif()
string(REGEX MATCH "\"gems\":([0-9]+)" _ "${last}")
set(gems "${CMAKE_MATCH_1}")
if(gems STREQUAL "" OR NOT gems LESS 2000)
  message(FATAL_ERROR "nothing was paid: ${gems} gems left\n${err}")
endif()
execute_process(COMMAND ${PROGRAM} save export --data-dir ${WORK}/player
                RESULT_VARIABLE rc OUTPUT_VARIABLE saved ERROR_VARIABLE err)
foreach(expected
    "<CURRENT_DIFFICUFT>normal</CURRENT_DIFFICUFT>[ \n]*<bFirstGame>false</bFirstGame>[ \n]*<iCurrentLevel>5</iCurrentLevel>"
    "<iGem>${gems}</iGem>"
    "<eWeapon>shotgun</eWeapon>[ \n]*<eLevel>level_2</eLevel>[ \n]*<bUnlocked>true</bUnlocked>[ \n]*<bEquiped>true</bEquiped>[ \n]*<iCurrentAmmo>60</iCurrentAmmo>"
    "<eDefense>metal</eDefense>[ \n]*<eLevel>level_2</eLevel>[ \n]*<bDefault>false</bDefault>[ \n]*<bUnlocked>true</bUnlocked>[ \n]*<bEquiped>true</bEquiped>"
    "<_support>big_bomb</_support>[ \n]*<iCurrentValue>2</iCurrentValue>")
  if(NOT saved MATCHES "${expected}")
    message(FATAL_ERROR "the save does not hold ${expected}:\n${saved}")
  endif()
endforeach()
