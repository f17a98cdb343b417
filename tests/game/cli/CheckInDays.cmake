# The check-in on the days a player comes back: across a year's end and a month's end it is
# offered once a day, a day put away or left with its reward still showing is offered again,
# the day's tile pays the calendar's own reward through the reward popup, the same day then
# offers nothing more, and a clock set back offers nothing.
include(${CMAKE_CURRENT_LIST_DIR}/SeededRun.cmake)
file(REMOVE_RECURSE ${WORK})
set(folder ${WORK}/player)
reward_value(check_in_d6_gem day6)
reward_value(check_in_d7_grenade day7)
seed(${folder} STARS "1" DAY 4 CLAIMED 2026-12-31)
set(take "at 1 press buGetReward#2\nat 1.5 press buReceive\nat 2 quit\n")

# Closed, and then the game quit with the day's reward on the screen: nothing claimed or paid.
foreach(leave "at 1 press buClose\nat 1.5 quit\n" "at 1 press buGetReward#2\nat 1.5 quit\n")
  play(${folder} SCENE LevelSelection TODAY 2027-01-01 SCRIPT "${leave}")
  expect("${state}" "\"popups\":\\[\"check_in\"\\]" "put away: the calendar was not offered")
  saved(${folder})
  expect("${save}" "<iGem>200</iGem>" "put away: paid without being taken")
  expect("${save}" "<iCurrentDay>4</iCurrentDay>" "put away: the day was used up")
  expect("${save}" "<iCheckInDay>31</iCheckInDay>" "put away: the day's date was taken")
endforeach()

play(${folder} SCENE LevelSelection TODAY 2027-01-01 SCRIPT "${take}")
expect("${state}" "\"popups\":\\[\"check_in\"\\]" "new year: the calendar was not offered")
expect("${state}" "\"popups\":\\[\"reward\"\\]" "new year: the day's reward was not shown")
saved(${folder})
math(EXPR gems "200 + ${day6}")
expect("${save}" "<iGem>${gems}</iGem>" "new year: day 6 was not paid")
expect("${save}" "<iCurrentDay>5</iCurrentDay>" "new year: the calendar did not move on")
expect("${save}" "<iCheckInDay>1</iCheckInDay>\n *<iCheckInMonth>1</iCheckInMonth>\n *<iCheckInYear>2027</iCheckInYear>"
       "new year: the claim's date")

foreach(day 2027-01-01 2026-12-30)  # the same day again, and the clock set back
  play(${folder} SCENE LevelSelection TODAY ${day} SCRIPT "${take}")
  expect_not("${state}" "check_in" "${day}: the calendar was offered again")
  saved(${folder})
  expect("${save}" "<iGem>${gems}</iGem>" "${day}: paid again")
  expect("${save}" "<iCurrentDay>5</iCurrentDay>" "${day}: the calendar moved")
endforeach()

# A month later (days missed do not add up): day 7, grenades on the third tile.
function(grenades out)
  string(REGEX MATCH "<_support>grenade</_support>\n *<iCurrentValue>([0-9]+)</iCurrentValue>"
         _ "${save}")
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
grenades(before)
play(${folder} SCENE LevelSelection TODAY 2027-02-01
     SCRIPT "at 1 press buGetReward#3\nat 1.5 press buReceive\nat 2 quit\n")
expect("${state}" "\"popups\":\\[\"check_in\"\\]" "new month: the calendar was not offered")
saved(${folder})
expect("${save}" "<iGem>${gems}</iGem>" "new month: a grenade day paid gems")
expect("${save}" "<iCurrentDay>6</iCurrentDay>" "new month: the calendar did not move on")
grenades(after)
math(EXPR wanted "${before} + ${day7}")
if(NOT after EQUAL wanted)
  message(FATAL_ERROR "new month: ${after} grenades, not ${before} and ${day7} more")
endif()
