# Runs one play script on a fresh data folder. SAVE (optional) is an area record in JSON packed into the
# folder first as gamedata_local.dt; ARGS (optional, ;-separated) go on the command line; a script
# play_NAME_restart.txt beside the script runs afterwards on the same folder, as a restarted game (with
# RESTART_ARGS instead of ARGS when given, e.g. a later --now). PIN_SEA=<area> plays on the pinned fish
# table of that sea (support/pin_sea.cmake).
# Some runs need a save or content of their own first:
#   area2          the preferences hold "AreaIndex" 2;
#   area_fallback  "AreaIndex" 3 and a copy of the content whose map table lacks row 3;
#   feed_unpaid    the bait clock of area 0 saved with 20 s to go, 10 s before the run's --now.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(assets ${ASSETS})
if(DEFINED PIN_SEA)
  include(${CMAKE_CURRENT_LIST_DIR}/pin_sea.cmake)
  tl_pin_sea(${ASSETS} ${PIN_SEA} ${WORK} assets)
endif()
if(NAME STREQUAL "area2")
  file(WRITE ${WORK}/data/prefs.json "{\"int\": {\"AreaIndex\": 2}, \"float\": {}, \"string\": {}}")
elseif(NAME STREQUAL "feed_unpaid")
  file(WRITE ${WORK}/data/prefs.json "{\"int\": {\"baitNowCountKey_0\": 20}, \"float\": {},
    \"string\": {\"baitRecoverTime_0\": \"2026-12-24T09:59:50\"}}")
elseif(NAME STREQUAL "area_fallback")
  file(WRITE ${WORK}/data/prefs.json "{\"int\": {\"AreaIndex\": 3}, \"float\": {}, \"string\": {}}")
  file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
  file(READ ${ASSETS}/csv/def/MapConfig.csv text)
  string(REGEX REPLACE "\r?\n3,[^\r\n]*" "" text "${text}")
  file(WRITE ${WORK}/assets/csv/def/MapConfig.csv "${text}")
  set(assets ${WORK}/assets)
endif()
if(NAME STREQUAL "area_fallback")
  # The missing row is logged as an error, which a script run would stop at: play frames instead and
  # read what the entry left behind.
  execute_process(COMMAND ${TIDELORN} --headless --assets ${assets} --data-dir ${WORK}/data --frames 240
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ ${WORK}/data/prefs.json prefs)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" MATCHES "没有找到索引为3的地图数据" OR NOT "${out}${err}" MATCHES "进入海域:0"
     OR NOT prefs MATCHES "\"AreaIndex\": *0")
    message(FATAL_ERROR "play_area_fallback: expected the entry into area 0 (${rc}); prefs: ${prefs}\n${out}${err}")
  endif()
  return()
endif()
if(SAVE)
  execute_process(COMMAND ${TIDELORN} save pack ${SAVE} ${WORK}/data/gamedata_local.dt RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "play_${NAME}: the crafted save did not pack (${rc}):\n${err}")
  endif()
endif()
# Fishing runs depend on where the fish swim: a fixed seed keeps them repeatable.
set(seed_args)
if(NAME MATCHES "cast|fishing")
  set(seed_args --seed 3)
endif()
get_filename_component(dir ${SCRIPT} DIRECTORY)
set(scripts ${SCRIPT})
if(EXISTS ${dir}/play_${NAME}_restart.txt)
  list(APPEND scripts ${dir}/play_${NAME}_restart.txt)
endif()
foreach(script ${scripts})
  set(args ${ARGS})
  if(DEFINED RESTART_ARGS AND NOT script STREQUAL SCRIPT)
    set(args ${RESTART_ARGS})
  endif()
  execute_process(COMMAND ${TIDELORN} --headless --debug-ui ${seed_args} ${args} --assets ${assets} --data-dir ${WORK}/data --script ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "play_${NAME} failed (${rc}) in ${script}:\n${err}")
  endif()
endforeach()
