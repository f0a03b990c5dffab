# The shipped dialog played headless: its buttons answer and it takes the keys while open.
add_test(NAME play_dialog
  COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
    -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/play_dialog.txt -DWORK=${CMAKE_CURRENT_BINARY_DIR}/play-runs/dialog
    -DNAME=dialog -DSAVE=${CMAKE_CURRENT_LIST_DIR}/play_dialog.json
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/play_run.cmake
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
set_tests_properties(play_dialog PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
