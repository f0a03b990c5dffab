# Playing the first slice headless through the script driver: first launch, walking, the bag, a saved
# area, and a saved area without its map row. Screenshots land in the build folder (play_*.png).
set(tl_play_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
file(MAKE_DIRECTORY ${tl_play_dir})
set(tl_play_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# Walking and the bag start past the first-play guide (best depth 10 m, knife level 2), whose steps
# would hold the keys and the buttons; a first launch and the first cast meet the guide as a player does.
foreach(name first_launch walk inventory area2 area_fallback first_cast)
  set(save)
  if(name MATCHES "^(walk|inventory)$")
    set(save -DSAVE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saves/past_guide_game.json)
  endif()
  # The first cast's catch depends on where the first sea's fish swim: it plays on the sea's pinned
  # fish table (tests/fixtures/seas/0, docs/architecture.md "Seeded scripts").
  if(name STREQUAL "first_cast")
    list(APPEND save -DPIN_SEA=0)
  endif()
  add_test(NAME play_${name}
    COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/play_${name}.txt -DWORK=${tl_play_dir}/${name} -DNAME=${name} ${save}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/support/play_run.cmake
    WORKING_DIRECTORY ${tl_play_dir})
  set_tests_properties(play_${name} PROPERTIES ENVIRONMENT "${tl_play_env}")
endforeach()
