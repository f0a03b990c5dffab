# Rewarded videos through the desktop ad activity stand-in, played headless by the script driver.
set(ads_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_DATA_DIR=${CMAKE_BINARY_DIR}/ads-data;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/ads-data")
foreach(entry "watch|watch" "close|watch" "mode_close|close" "mode_instant|instant" "mode_complete|complete")
  string(REPLACE "|" ";" parts ${entry})
  list(GET parts 0 script)
  list(GET parts 1 mode)
  add_test(NAME ads_script_${script}
           COMMAND tidelorn --headless --ads ${mode} --assets ${PROJECT_SOURCE_DIR}/assets
                   --data-dir ${CMAKE_BINARY_DIR}/ads-data/${script}
                   --script ${CMAKE_CURRENT_LIST_DIR}/ads_${script}.txt)
  set_tests_properties(ads_script_${script} PROPERTIES ENVIRONMENT "${ads_env}")
endforeach()
# A mode the stand-in does not know is refused before anything runs.
add_test(NAME ads_bad_mode COMMAND tidelorn --headless --ads sometimes --frames 1)
set_tests_properties(ads_bad_mode PROPERTIES WILL_FAIL TRUE ENVIRONMENT "${ads_env}")
# The environment variable serves runs that cannot pass options.
add_test(NAME ads_script_env_instant
         COMMAND tidelorn --headless --assets ${PROJECT_SOURCE_DIR}/assets --data-dir ${CMAKE_BINARY_DIR}/ads-data/env
                 --script ${CMAKE_CURRENT_LIST_DIR}/ads_mode_instant.txt)
set_tests_properties(ads_script_env_instant PROPERTIES ENVIRONMENT "${ads_env};TL_ADS=instant")
