# The README's list of script commands is what "tidelorn --help-script" prints from the driver's
# command table, so a new command cannot be left out of it. Run as a CMake script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME script_help_readme
           COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn> -DREADME=${PROJECT_SOURCE_DIR}/README.md
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(script_help_readme PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  return()
endif()

execute_process(COMMAND ${TIDELORN} --help-script RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^ads close\n" OR NOT out MATCHES "\nwait SECONDS\n")
  message(FATAL_ERROR "--help-script: exit ${rc}, '${out}' '${err}'")
endif()
file(READ ${README} readme)
string(FIND "${readme}" "```\n${out}```\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not list the script commands as tidelorn --help-script prints them; "
                      "paste this between the ``` lines of its script section:\n${out}")
endif()
