# The scraping station played headless on a crafted save with three fish in the bag (a returning
# player: best depth 120 m, knife level 2): the first scraped clean, the second in part, the third
# broken by fast strokes; then a restart that must keep the meat and the perfect list.
set(tl_scrape_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs/scrape)
add_test(NAME play_scrape
  COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR} -DWORK=${tl_scrape_dir}
    -P ${CMAKE_CURRENT_LIST_DIR}/scrape_run.cmake
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
set_tests_properties(play_scrape PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# A festival fish in the bag scraped clean, while the Dragon Boat festival runs and after its end date.
set(tl_festival_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs/scrape-festival)
file(MAKE_DIRECTORY ${tl_festival_dir})
foreach(entry "festival|2027-06-18T19:00:00" "festival_over|2027-06-21T10:00:00")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 now)
  add_test(NAME scrape_${name}
    COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/scrape_festival.txt -DWORK=${tl_festival_dir}/${name}
      -DNAME=scrape_${name} "-DARGS=--now ${now}" -DGAME=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saves/festival_fish_game.json
      -P ${CMAKE_CURRENT_SOURCE_DIR}/support/progress_run.cmake
    WORKING_DIRECTORY ${tl_festival_dir})
  set_tests_properties(scrape_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
