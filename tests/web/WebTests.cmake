# The web build's tests: the engine and game unit suites compiled with emscripten and run under node
# (real files through NODERAWFS, so the assets and a temporary data folder work as natively), and the
# browser suite in headless chromium. What stays native only is listed in NativeOnly.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/NativeOnly.cmake)
find_program(TL_NODE node REQUIRED)
set(tl_node_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_ASSETS=${PROJECT_SOURCE_DIR}/assets;NODE_PATH=/usr/share/nodejs")
string(JOIN ":" tl_web_filter ${TL_WEB_NATIVE_ONLY_CASES})

tl_test_dirs(test_dirs "^(support|fixtures|scripts|fuzz|web)" ${TL_WEB_NATIVE_ONLY_DIRS})
foreach(d ${test_dirs})
  string(REPLACE "/" "_" n ${d})
  file(GLOB srcs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
  list(REMOVE_ITEM srcs ${TL_WEB_NATIVE_ONLY_FILES})
  if(NOT srcs)
    continue()
  endif()
  list(TRANSFORM srcs PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  tl_test_program(test_${n} ${d} ${srcs})
  set_target_properties(test_${n} PROPERTIES SUFFIX ".js")
  # -O1 at the link: binaryen's full optimisation of twenty test programs would cost minutes for nothing.
  target_link_options(test_${n} PRIVATE -O1 -sENVIRONMENT=node -sFETCH=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1 -sSTACK_OVERFLOW_CHECK=1 "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/node-library.json
    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/node-env.js)
  set_target_properties(test_${n} PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/node-env.js)
  # node 20 reads emscripten's wasm URL as a fetch; the flag keeps it on the file system.
  add_test(NAME web_${n}
    COMMAND ${TL_NODE} --no-experimental-fetch $<TARGET_FILE:test_${n}> --gtest_filter=-${tl_web_filter}
      --gtest_brief=1)
  set_tests_properties(web_${n} PROPERTIES ENVIRONMENT "${tl_node_env}")
endforeach()

foreach(entry ${TL_WEB_NATIVE_ONLY_DEFINES})
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${entry}")
  if(TARGET ${CMAKE_MATCH_1})
    target_compile_definitions(${CMAKE_MATCH_1} PRIVATE "${CMAKE_MATCH_2}")
  endif()
endforeach()

# The browser suite: the page in headless chromium, a local tidelorn-cloud, the whole loop by script.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.test.mjs)
  add_test(NAME web_browser
    COMMAND ${TL_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.test.mjs)
  set_tests_properties(web_browser PROPERTIES
    ENVIRONMENT "TL_WEB_OUT=${TL_WEB_OUT};TL_NATIVE_BUILD=${PROJECT_SOURCE_DIR}/build/debug;TL_TESTS=${CMAKE_CURRENT_SOURCE_DIR}"
    TIMEOUT 900 RUN_SERIAL ON)
endif()
