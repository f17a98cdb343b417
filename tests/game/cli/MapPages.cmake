# The level map opens on the page of the next level to play, and on the last page once every
# level is won: the first node of the page it opens on starts that page's first level.
include(${CMAKE_CURRENT_LIST_DIR}/SeededRun.cmake)
file(REMOVE_RECURSE ${WORK})
foreach(case "0;1" "14;1" "15;16" "44;31" "45;31")
  list(GET case 0 won)
  list(GET case 1 first)
  set(stars "")
  if(won GREATER 0)
    foreach(i RANGE 1 ${won})
      list(APPEND stars 1)
    endforeach()
  endif()
  set(folder ${WORK}/won-${won})
  seed(${folder} STARS "${stars}" CLAIMED 2027-03-10)
  play(${folder} SCENE LevelSelection TODAY 2027-03-10
       SCRIPT "at 1 press buButtonLevel#1\nat 1.5 press buStart\nat 3 quit\n")
  expect("${state}" "\"scene\":\"Weapon\"" "${won} levels won: the first node did not start")
  saved(${folder})
  math(EXPR index "${first} - 1")
  expect("${save}" "<iCurrentLevel>${index}</iCurrentLevel>"
         "${won} levels won: the map did not open on the page of level ${first}")
endforeach()
