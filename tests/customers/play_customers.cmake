# Play scripts of the feeding spot and the economy (tests/support/play_run.cmake runs them): a crafted
# save with meat in the bag, fed by hand and restarted, fed by holding the button, and fed by advertisement
# with instant ads; a help customer cleaned on the barnacle screen; Esc over a rewarded video opened from
# the bait supply; the next-customer toast in English.
set(tl_play_customers_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
file(MAKE_DIRECTORY ${tl_play_customers_dir})
# feed_unpaid: the bait clock saves while the reward shows; the restarted game offers the reward again.
foreach(entry "feed|feed|" "feed_hold|feed|" "feed_x3|feed|--ads;instant" "help|help|"
              "feed_unpaid|feed_unpaid|--now;2026-12-24T10:00:00" "ad_back|feed|" "next_customer|feed|--language;English")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 save)
  list(SUBLIST parts 2 -1 args)
  add_test(NAME play_${name}
    COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/play_${name}.txt -DWORK=${tl_play_customers_dir}/${name} -DNAME=${name}
      -DSAVE=${CMAKE_CURRENT_LIST_DIR}/play_${save}.json "-DARGS=${args}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/support/play_run.cmake
    WORKING_DIRECTORY ${tl_play_customers_dir})
  set_tests_properties(play_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# The whole loop from a first launch (the project's main regression test), and the same loop taking the
# tripled reward through a stand-in video that plays to its end. The tripled run's scripts are made from
# the plain ones, so the two cannot drift apart.
set(tl_loop_x3_dir ${CMAKE_CURRENT_BINARY_DIR}/loop-scripts)
file(MAKE_DIRECTORY ${tl_loop_x3_dir})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/play_loop.txt
  ${CMAKE_CURRENT_LIST_DIR}/play_loop_restart.txt)
file(READ ${CMAKE_CURRENT_LIST_DIR}/play_loop.txt tl_loop)
string(REPLACE "tap CoinRewardView/Content/Panel/Get\nwait 3\nexpect gamedata money 30"
  "tap CoinRewardView/Content/Panel/GetX3\nwait 9\nexpect ads open 0\nexpect gamedata money 90" tl_loop_x3 "${tl_loop}")
string(REPLACE "money 10" "money 70" tl_loop_x3 "${tl_loop_x3}")
if(tl_loop_x3 STREQUAL tl_loop)
  message(FATAL_ERROR "play_loop.txt no longer takes the plain reward where the tripled run expects it")
endif()
file(WRITE ${tl_loop_x3_dir}/play_loop_x3.txt "${tl_loop_x3}")
file(READ ${CMAKE_CURRENT_LIST_DIR}/play_loop_restart.txt tl_loop)
string(REPLACE "money 10" "money 70" tl_loop_x3 "${tl_loop}")
file(WRITE ${tl_loop_x3_dir}/play_loop_x3_restart.txt "${tl_loop_x3}")
# Both play on the first sea's pinned fish table (tests/fixtures/seas/0, docs/architecture.md "Seeded
# scripts"): their counts depend on where its fish swim.
foreach(entry "loop|${CMAKE_CURRENT_LIST_DIR}|--seed;5" "loop_x3|${tl_loop_x3_dir}|--seed;5;--ads;complete")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 dir)
  list(SUBLIST parts 2 -1 args)
  add_test(NAME play_${name}
    COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DSCRIPT=${dir}/play_${name}.txt -DWORK=${tl_play_customers_dir}/${name} -DNAME=${name} "-DARGS=${args}"
      -DPIN_SEA=0 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/play_run.cmake
    WORKING_DIRECTORY ${tl_play_customers_dir})
  set_tests_properties(play_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# The bait clock credits the time between two runs of the game: the restart runs two hours later.
add_test(NAME play_bait_clock
  COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
    -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/play_bait_clock.txt -DWORK=${tl_play_customers_dir}/bait_clock
    -DNAME=bait_clock -DSAVE=${CMAKE_CURRENT_LIST_DIR}/play_bait_clock.json
    "-DARGS=--now;2026-12-24T10:00:00" "-DRESTART_ARGS=--now;2026-12-24T12:00:00;--language;ChineseSimplified"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/play_run.cmake
  WORKING_DIRECTORY ${tl_play_customers_dir})
set_tests_properties(play_bait_clock PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
