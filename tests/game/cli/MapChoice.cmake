# On the level map a locked level and a locked difficulty are refused (the difficulty with its
# notice), and the level and difficulty chosen are stored and saved on the way to the armory.
include(${CMAKE_CURRENT_LIST_DIR}/SeededRun.cmake)
file(REMOVE_RECURSE ${WORK})
set(folder ${WORK}/player)
seed(${folder} STARS "2;1" CLAIMED 2027-03-10)
string(CONCAT script
  "at 1 press buButtonLevel#4\n"     # locked: no popup, so no start button
  "at 1.2 press buStart\n"
  "at 1.5 press buButtonLevel#2\n"   # won on easy: normal opens, nightmare does not
  "at 2 press buNightmare\n"
  "at 2.5 press buDone\n"
  "at 3 press buEasy\n"
  "at 3.5 press buStart\n"
  "at 5 quit\n")
play(${folder} SCENE LevelSelection TODAY 2027-03-10 SCRIPT "${script}")
expect("${log}" "line 2: no button buStart" "the locked level opened its popup")
expect("${state}" "\"t\":2.25,[^\n]*\"popups\":\\[\"note\"\\]" "the locked difficulty had no notice")
expect("${state}" "\"t\":2.75,[^\n]*\"popups\":\\[\\]" "the notice did not close")
expect("${state}" "\"scene\":\"Weapon\"" "the start did not lead to the armory")
saved(${folder})
expect("${save}" "<CURRENT_DIFFICUFT>easy</CURRENT_DIFFICUFT>" "the difficulty was not kept")
expect("${save}" "<iCurrentLevel>1</iCurrentLevel>" "the level was not kept")
