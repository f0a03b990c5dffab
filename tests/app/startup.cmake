# A game run from the outside: a second copy on a locked data folder stops with a clear message, and
# temporaries left by interrupted saves are cleared at start. Run as a CMake script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME startup_data_folder
           COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/startup-runs -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(startup_data_folder PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(run ${TIDELORN} --headless --frames 2 --assets ${ASSETS} --data-dir ${WORK}/data)

# Another process holds the folder's lock while the game starts.
find_program(FLOCK flock REQUIRED)
execute_process(COMMAND ${FLOCK} ${WORK}/data/tidelorn.lock ${run} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err MATCHES "already running with the data folder ${WORK}/data")
  message(FATAL_ERROR "second copy: exit ${rc}, '${err}'")
endif()

# Interrupted writes of earlier runs; a file that only looks similar stays.
file(WRITE ${WORK}/data/gamedata_local.dt.tmp-4194301-3 "half a save")
file(WRITE ${WORK}/data/prefs.json.tmp-17-0 "{")
file(WRITE ${WORK}/data/notes.tmp-draft "mine")
execute_process(COMMAND ${run} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "run on a free folder: exit ${rc}, '${err}'")
endif()
file(GLOB left RELATIVE ${WORK}/data ${WORK}/data/*tmp*)
if(NOT left STREQUAL "notes.tmp-draft")
  message(FATAL_ERROR "temporaries after start: '${left}'")
endif()
