# The helpers that turn the folders of tests/ into test programs, shared by the native build
# (tests/CMakeLists.txt) and the web build (tests/web/WebTests.cmake), and into play-script entries.
# Call them from tests/.

# tl_test_dirs(<out-var> <skip-regex> [<skip-dirs...>])
# The folders below tests/ that hold .cpp files, relative to it, each once: one test program each. A
# folder matching <skip-regex> or named in <skip-dirs> is passed over (shared fixtures, fuzz targets).
function(tl_test_dirs out skip)
  file(GLOB_RECURSE cpps RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(dirs "")
  foreach(f ${cpps})
    get_filename_component(d ${f} DIRECTORY)
    if(d AND NOT d MATCHES "${skip}" AND NOT d IN_LIST ARGN)
      list(APPEND dirs ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# tl_test_program(<target> <dir> <sources...>)
# The test program of tests/<dir>: its sources with the shared main, gtest and gmock. An engine suite
# links the whole engine and no game code. In full: a scene a suite loads may name components of any
# engine module, and those register themselves only when linked.
function(tl_test_program target dir)
  add_executable(${target} ${ARGN} ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
  if(dir MATCHES "^engine/")
    tl_link_modules(${target} WHOLE ${TL_ENGINE_MODULES})
  else()
    tl_link_all(${target})
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
endfunction()

# tl_progress_test(<name> WORK <folder> SCRIPT <file> [ARGS <options>] [RESTART_ARGS <options>] [SEED <n>]
#                  [PIN_SEA <n>] [GAME <file>] [UNION <file>] [GAME1 <file>] [PREFS <file>])
# A CTest entry <name> that plays SCRIPT (and its _restart.txt, when there is one) headless in the data
# folder WORK, through tests/support/progress_run.cmake, which says what each value means. The records
# (GAME, UNION, GAME1, PREFS) are named by their file in tests/fixtures/saves. A value left out or empty
# is not passed on.
function(tl_progress_test name)
  cmake_parse_arguments(PARSE_ARGV 1 T "" "WORK;SCRIPT;ARGS;RESTART_ARGS;SEED;PIN_SEA;GAME;UNION;GAME1;PREFS" "")
  set(defs -DTIDELORN=$<TARGET_FILE:tidelorn> -DASSETS=${PROJECT_SOURCE_DIR}/assets -DSCRIPT=${T_SCRIPT}
           -DWORK=${T_WORK} -DNAME=${name} "-DARGS=${T_ARGS}")
  foreach(v SEED PIN_SEA RESTART_ARGS)
    if(NOT "${T_${v}}" STREQUAL "")
      list(APPEND defs "-D${v}=${T_${v}}")
    endif()
  endforeach()
  foreach(v GAME UNION GAME1 PREFS)
    if(NOT "${T_${v}}" STREQUAL "")
      list(APPEND defs -D${v}=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saves/${T_${v}})
    endif()
  endforeach()
  get_filename_component(runs ${T_WORK} DIRECTORY)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${defs} -P ${CMAKE_CURRENT_SOURCE_DIR}/support/progress_run.cmake
           WORKING_DIRECTORY ${runs})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
