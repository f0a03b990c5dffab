# The script driver refuses numbers outside what each command can do, naming FILE:LINE, and a script
# path that is not a readable file. Run as a CMake script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME script_numbers
           COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/script-numbers -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(script_numbers PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(n 0)
foreach(line "wait 1e17" "wait -1" "frames 1e10" "frames 2147483648" "frames 1.5" "frames -3"
             "key down 1e10" "key up 2147483648" "drag 0 0 10 10 1e17" "tapat 1e300 5" "move 5 -1e39"
             "hold left 1e17" "wait until Sprites active 1e17" "expect swimmers 1e10 == 1"
             "stroke 0 0 1e300 0 5" "expect logged \"x\" 1e10")
  math(EXPR n "${n} + 1")
  file(WRITE ${WORK}/s${n}.txt "frames 1\n${line}\n")
  execute_process(COMMAND ${TIDELORN} --headless --assets ${ASSETS} --data-dir ${WORK}/data${n} --scene Gallery
                          --script ${WORK}/s${n}.txt
                  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
  if(rc EQUAL 0 OR NOT err MATCHES "s${n}.txt:2: usage: ")
    message(FATAL_ERROR "'${line}': exit ${rc}, '${err}'")
  endif()
endforeach()

# Numbers at the edges of their ranges still run.
file(WRITE ${WORK}/ok.txt "frames 0\nwait 0\nkey down 97\nkey up 97\nwait 0.25\n")
execute_process(COMMAND ${TIDELORN} --headless --assets ${ASSETS} --data-dir ${WORK}/data-ok --scene Gallery
                        --script ${WORK}/ok.txt RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "edge numbers: exit ${rc}, '${err}'")
endif()

foreach(path ${WORK} ${WORK}/missing.txt)
  execute_process(COMMAND ${TIDELORN} --headless --assets ${ASSETS} --data-dir ${WORK}/data-dir --scene Gallery
                          --script ${path} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "cannot read the script")
    message(FATAL_ERROR "--script ${path}: exit ${rc}, '${err}'")
  endif()
endforeach()
