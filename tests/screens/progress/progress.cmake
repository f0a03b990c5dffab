# Progression screens played headless from crafted saves (tests/fixtures/saves). Each entry:
# name|area record|shared record|extra options|options of the restart run. Screenshots land in the build folder (progress_*.png).
set(tl_progress_dir ${CMAKE_CURRENT_BINARY_DIR}/progress-runs)
file(MAKE_DIRECTORY ${tl_progress_dir})
set(tl_saves ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saves)
foreach(entry "shop|rich_game.json||--ads complete|" "skins|rich_game.json|||"
              "map|deep_game.json||--now 2026-12-24T10:00:00|--now 2026-12-25T00:30:00"
              "album|album_game.json|album_union.json||"
              "backkey|rich_game.json|||")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 game)
  list(GET parts 2 union)
  list(GET parts 3 args)
  list(GET parts 4 restart_args)
  set(defs -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
           -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/progress_${name}.txt -DWORK=${tl_progress_dir}/${name}
           -DNAME=progress_${name} "-DARGS=${args}")
  # The journey to area 1 finds the first-play guide done there, so the map can be opened at once.
  if(name STREQUAL "map")
    list(APPEND defs -DGAME1=${tl_saves}/past_guide_game.json)
  endif()
  if(restart_args)
    list(APPEND defs "-DRESTART_ARGS=${restart_args}")
  endif()
  if(game)
    list(APPEND defs -DGAME=${tl_saves}/${game})
  endif()
  if(union)
    list(APPEND defs -DUNION=${tl_saves}/${union})
  endif()
  add_test(NAME progress_${name} COMMAND ${CMAKE_COMMAND} ${defs} -P ${CMAKE_CURRENT_SOURCE_DIR}/support/progress_run.cmake
           WORKING_DIRECTORY ${tl_progress_dir})
  set_tests_properties(progress_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
