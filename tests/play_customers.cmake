# Play scripts of the feeding spot and the economy (tests/scripts/play_run.cmake runs them): a crafted
# save with meat in the bag, fed by hand and restarted, and fed by advertisement with instant ads.
set(tl_play_customers_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
file(MAKE_DIRECTORY ${tl_play_customers_dir})
foreach(entry "feed|" "feed_x3|--ads;instant")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(SUBLIST parts 1 -1 args)
  add_test(NAME play_${name}
    COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/play_${name}.txt -DWORK=${tl_play_customers_dir}/${name} -DNAME=${name}
      -DSAVE=${CMAKE_CURRENT_SOURCE_DIR}/scripts/play_feed.json "-DARGS=${args}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/play_run.cmake
    WORKING_DIRECTORY ${tl_play_customers_dir})
  set_tests_properties(play_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
