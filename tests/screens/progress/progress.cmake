# Progression screens played headless from crafted saves (tests/fixtures/saves). Each entry:
# name|area record|shared record|extra options|options of the restart run. Screenshots land in the build folder (progress_*.png).
set(tl_progress_dir ${CMAKE_CURRENT_BINARY_DIR}/progress-runs)
file(MAKE_DIRECTORY ${tl_progress_dir})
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
  set(more "")
  # The journey to area 1 finds the first-play guide done there, so the map can be opened at once.
  if(name STREQUAL "map")
    list(APPEND more GAME1 past_guide_game.json)
  endif()
  tl_progress_test(progress_${name} WORK ${tl_progress_dir}/${name}
                   SCRIPT ${CMAKE_CURRENT_LIST_DIR}/progress_${name}.txt ARGS "${args}" RESTART_ARGS "${restart_args}"
                   GAME "${game}" UNION "${union}" ${more})
endforeach()
