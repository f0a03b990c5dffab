# No source file includes a header of a higher layer (README, "Layers").
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME layer_check COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_layers.py
           ${PROJECT_SOURCE_DIR}/src)
endif()
