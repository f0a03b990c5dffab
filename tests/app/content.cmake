# The shipped content: every table, picture, sound, language key, prefab and scene the game uses. The
# check reads the sounds as files and leaves the sound card alone (the device logs a line when it opens).
add_test(NAME content_check COMMAND tidelorn content check --log-level info --assets ${PROJECT_SOURCE_DIR}/assets)
set_tests_properties(content_check PROPERTIES FAIL_REGULAR_EXPRESSION "audio: sound device open"
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_DATA_DIR=${CMAKE_BINARY_DIR}/content-check-data;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/content-check-data")
# The check must name broken content, not only pass good content.
add_test(NAME content_check_faults COMMAND ${CMAKE_COMMAND} -DTIDELORN=$<TARGET_FILE:tidelorn>
  -DASSETS=${PROJECT_SOURCE_DIR}/assets -DWORK=${CMAKE_BINARY_DIR}/content-faults
  -P ${CMAKE_CURRENT_LIST_DIR}/content_faults_run.cmake)
set_tests_properties(content_check_faults PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_DATA_DIR=${CMAKE_BINARY_DIR}/content-check-data;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/content-check-data")
# The committed tables, pictures, sounds and language table are what the generators in tools/ make.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME content_generated COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_generated.py
    --assets ${PROJECT_SOURCE_DIR}/assets)
endif()
