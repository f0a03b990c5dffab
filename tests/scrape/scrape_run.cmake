# Crafts the save, plays scrape_three.txt, then scrape_restart.txt on the same data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/save.json "{\"maxDepth\": 120, \"knifeLevel\": 2, \"selectKnifeLevel\": 2, \"bait\": 50,
  \"unscaledFishes\": [{\"id\": 1001, \"value\": 0, \"h\": 0}, {\"id\": 1002, \"value\": 0, \"h\": 0},
                       {\"id\": 1003, \"value\": 0, \"h\": 0}]}")
execute_process(COMMAND ${TIDELORN} save pack ${WORK}/save.json ${WORK}/data/gamedata_local.dt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "save pack failed: ${err}")
endif()
foreach(step three restart)
  execute_process(COMMAND ${TIDELORN} --headless --seed 7 --assets ${ASSETS} --data-dir ${WORK}/data
                          --script ${SCRIPTS}/scrape_${step}.txt
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scrape_${step} failed (${rc}):\n${err}")
  endif()
endforeach()
