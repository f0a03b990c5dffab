# SIGTERM and SIGINT end a headless run at once through the normal shutdown, for a script and for a
# plain frame count. Run as a CMake script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME headless_stop_signals
           COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/stop-signals -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(headless_stop_signals PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  return()
endif()

find_program(TIMEOUT timeout REQUIRED)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/long.txt "wait 900000\n")
foreach(case "TERM|143|--script;${WORK}/long.txt" "INT|130|--script;${WORK}/long.txt" "TERM|143|--frames;2000000000")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 sig)
  list(GET parts 1 want)
  list(SUBLIST parts 2 -1 args)
  set(data ${WORK}/data-${sig}-${want})
  string(TIMESTAMP t0 "%s")
  # A run that ignored the signal is killed after 30 s more (exit 137).
  execute_process(COMMAND ${TIMEOUT} --preserve-status -k 30 -s ${sig} 3
                          ${TIDELORN} --headless --assets ${ASSETS} --data-dir ${data} ${args}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  string(TIMESTAMP t1 "%s")
  math(EXPR took "${t1} - ${t0}")
  if(NOT rc EQUAL want OR NOT err MATCHES "stopped by SIG${sig}" OR took GREATER 20)
    message(FATAL_ERROR "SIG${sig} ${args}: exit ${rc} after ${took} s, '${err}'")
  endif()
  if(NOT EXISTS ${data}/prefs.json)
    message(FATAL_ERROR "SIG${sig} ${args}: preferences were not committed")
  endif()
endforeach()
