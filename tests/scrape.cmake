# The scraping station played headless on a crafted save with three fish in the bag (a returning
# player: best depth 120 m, knife level 2): the first scraped clean, the second in part, the third
# broken by fast strokes; then a restart that must keep the meat and the perfect list.
set(tl_scrape_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs/scrape)
add_test(NAME play_scrape
  COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
    -DSCRIPTS=${CMAKE_CURRENT_SOURCE_DIR}/scripts -DWORK=${tl_scrape_dir}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/scrape_run.cmake
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
set_tests_properties(play_scrape PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
