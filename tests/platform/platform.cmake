# The mini-game platforms' own panels on the main screen, played headless through the desktop stand-in:
# BiliBili's shortcut and side-bar gifts over two days, TikTok's feed gift (hidden for good after it)
# and the recorder opening the share screen, and none of them without a platform.
set(tl_platform_dir ${CMAKE_CURRENT_BINARY_DIR}/play-runs)
file(MAKE_DIRECTORY ${tl_platform_dir})
foreach(entry "bilibili|--platform,BiliBili,--now,2026-12-24T10:00:00|--platform,BiliBili,--now,2026-12-25T10:00:00"
              "tiktok|--platform,TikTok|--platform,TikTok" "platform_none|--seed,1|--seed,1")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 args)
  list(GET parts 2 restart)
  string(REPLACE "," ";" args "${args}")
  string(REPLACE "," ";" restart "${restart}")
  add_test(NAME play_${name}
    COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/play_${name}.txt -DWORK=${tl_platform_dir}/${name} -DNAME=${name}
      -DSAVE=${CMAKE_CURRENT_LIST_DIR}/play_platform.json "-DARGS=${args}" "-DRESTART_ARGS=${restart}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/support/play_run.cmake
    WORKING_DIRECTORY ${tl_platform_dir})
  set_tests_properties(play_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
# A platform name the game does not know is refused before anything runs.
add_test(NAME platform_bad_name COMMAND tidelorn --headless --platform Bilibili --frames 1)
set_tests_properties(platform_bad_name PROPERTIES WILL_FAIL TRUE ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
