# The stars a player has won are a budget on the upgrade screen: upgrades are switched on
# while the free stars cover their price, refused with the notice when they do not, and give
# their stars back when switched off; what the player leaves the screen with is in the save.
include(${CMAKE_CURRENT_LIST_DIR}/SeededRun.cmake)
file(REMOVE_RECURSE ${WORK})
set(folder ${WORK}/player)
seed(${folder} STARS "3;3;3;1" CLAIMED 2027-03-10)   # ten stars
string(CONCAT script
  "at 1 press freeze_range25/buThis\nat 1.2 press buUpgrade\n"        # 4 of 10
  "at 1.4 press grenade_damage25/buThis\nat 1.6 press buUpgrade\n"    # 9 of 10
  "at 1.8 press home_defense15/buThis\nat 2 press buUpgrade\n"        # 2 more: refused
  "at 2.5 press buBack\n"                                             # the notice closes
  "at 2.8 press grenade_damage25/buThis\nat 3 press buReset\n"        # 4 of 10
  "at 3.2 press home_defense15/buThis\nat 3.4 press buUpgrade\n"      # 6 of 10
  "at 3.6 press buBack\n"                                             # to the map
  "at 5 quit\n")
play(${folder} SCENE Upgrade TODAY 2027-03-10 SCRIPT "${script}")
expect("${state}" "\"t\":2.25,[^\n]*\"popups\":\\[\"note\"\\]" "the refusal had no notice")
expect("${state}" "\"scene\":\"LevelSelection\"" "the screen was not left for the map")
saved(${folder})
foreach(upgrade "freeze_range25;true" "grenade_damage25;false" "home_defense15;true"
                "zombie_all_speed10;false")
  list(GET upgrade 0 name)
  list(GET upgrade 1 on)
  expect("${save}" "<eUpgrade>${name}</eUpgrade>\n *<bEquiped>${on}</bEquiped>"
         "${name} is not saved as switched ${on}")
endforeach()
