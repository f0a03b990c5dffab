# The helpers that turn the folders of tests/ into test programs, shared by the native build
# (tests/CMakeLists.txt) and the web build (tests/web/WebTests.cmake). Call them from tests/.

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
