# Fishing runs played headless with a fixed seed. Each entry: name|seed|area|area record|prefs|options.
# Records and preferences are in tests/fixtures/saves; screenshots land in the build folder.
set(tl_fishing_dir ${CMAKE_CURRENT_BINARY_DIR}/fishing-runs)
file(MAKE_DIRECTORY ${tl_fishing_dir})
set(tl_saves ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saves)
# Counts that depend on where the first sea's fish swim: these runs play on its pinned fish table
# (tests/fixtures/seas/0, docs/architecture.md "Seeded scripts"), so a kind added to the shipped table
# leaves them alone.
set(tl_pinned_fishing first_run)
# first_run starts past the first-play guide, which would stop the cast at 10 m and 20 m of line.
foreach(entry "first_run|11|0|past_guide_game.json||" "full_bag|3|0|fishing_full_bag.json||" "no_bait|3|0|fishing_no_bait.json||--now 2026-12-24T10:00:00"
              "sinker|3|0|fishing_sinker.json||" "sinker_off|3|0|fishing_sinker.json|fishing_sinker_off.json|"
              "edge|3|0|fishing_edge.json||" "festival|3|0||||" "festival_over|3|0|||--now 2027-07-01T10:00:00"
              "result_english|3|0|past_guide_game.json||--language English")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 seed)
  list(GET parts 2 area)
  list(GET parts 3 game)
  list(GET parts 4 prefs)
  list(GET parts 5 args)
  set(defs -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets -DSEED=${seed} -DAREA=${area}
           -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/fishing_${name}.txt
           -DRESTART=${CMAKE_CURRENT_LIST_DIR}/fishing_${name}_restart.txt
           -DWORK=${tl_fishing_dir}/${name} -DNAME=fishing_${name} "-DARGS=${args}")
  if(name IN_LIST tl_pinned_fishing)
    list(APPEND defs -DPIN_SEA=0)
  endif()
  if(game)
    list(APPEND defs -DGAME=${tl_saves}/${game})
  endif()
  if(prefs)
    list(APPEND defs -DPREFS=${tl_saves}/${prefs})
  endif()
  add_test(NAME fishing_${name} COMMAND ${CMAKE_COMMAND} ${defs} -P ${CMAKE_CURRENT_LIST_DIR}/fishing_run.cmake
           WORKING_DIRECTORY ${tl_fishing_dir})
  set_tests_properties(fishing_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
