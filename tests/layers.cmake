# No source file includes a header it may not: the order is TL_LAYERS in src/CMakeLists.txt.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME layer_check COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_layers.py
           ${PROJECT_SOURCE_DIR}/src)
endif()
# The build refuses an upward include by itself: a file linked with the fishing library that includes a
# screen's header does not find it.
add_library(layer_probe OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/support/UpwardInclude.cpp)
target_link_libraries(layer_probe PRIVATE game_fishing)
add_test(NAME layer_build_check COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layer_probe)
set_tests_properties(layer_build_check PROPERTIES
  PASS_REGULAR_EXPRESSION "screens/MainView\\.h.*(No such file|not found)")
