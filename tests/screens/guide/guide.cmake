# Settings (deleting all saves), redeem codes, festival screens and the first-play guide played headless. Each entry:
# name|area record|shared record|extra options|options of the restart run|seed (see progress.cmake).
# The guide's own play starts from no save at all; seed 5 puts two fish in the first cast below 20 m.
# Counts that depend on where the first sea's fish swim: these runs play on its pinned fish table
# (tests/fixtures/seas/0, docs/architecture.md "Seeded scripts"), so a kind added to the shipped table
# leaves them alone.
set(tl_pinned_guide tour)
set(tl_guide_dir ${CMAKE_CURRENT_BINARY_DIR}/guide-runs)
file(MAKE_DIRECTORY ${tl_guide_dir})
foreach(entry "settings|rich_game.json||||" "longmen|longmen_game.json||||"
              "duanwu|duanwu_game.json||--now 2027-06-18T19:00:00|--now 2027-06-18T20:00:00|"
              "duanwu_cards|duanwu_cards_game.json||--now 2027-06-18T19:00:00 --language ChineseSimplified||"
              "duanwu_over|duanwu_game.json||--now 2027-06-20T00:00:01||"
              "tour|||||5" "nohit|shallow_game.json||||1"
              "nohit_control|past_guide_game.json||||1" "delete|rich_game.json|album_union.json|||"
              "codes|rich_game.json||||" "returning|guide_fish_game.json||||" "coins|guide_coins_game.json||||")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 game)
  list(GET parts 2 union)
  list(GET parts 3 args)
  list(GET parts 4 restart_args)
  list(GET parts 5 seed)
  set(more "")
  if(name IN_LIST tl_pinned_guide)
    list(APPEND more PIN_SEA 0)
  endif()
  # Deleting all saves must reach an area other than the one played too.
  if(name STREQUAL "delete")
    list(APPEND more GAME1 past_guide_game.json)
  endif()
  tl_progress_test(guide_${name} WORK ${tl_guide_dir}/${name} SCRIPT ${CMAKE_CURRENT_LIST_DIR}/guide_${name}.txt
                   ARGS "${args}" RESTART_ARGS "${restart_args}" SEED "${seed}" GAME "${game}" UNION "${union}" ${more})
endforeach()
# The second sea area's panel opens the Dragon Gate (a saved "AreaIndex" of 1, a player past the guide).
tl_progress_test(guide_longmen_area1 WORK ${tl_guide_dir}/longmen_area1
                 SCRIPT ${CMAKE_CURRENT_LIST_DIR}/guide_longmen_area1.txt PREFS area1_prefs.json
                 GAME1 past_guide_game.json)
