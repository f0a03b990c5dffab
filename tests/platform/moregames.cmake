# The more-games panel's suite serves its list and pictures from a loopback cpp-httplib server.
if(TARGET test_platform)
  target_link_libraries(test_platform PRIVATE PkgConfig::HTTPLIB)
endif()

# The panel in the running game against a static list server started by the test on 127.0.0.1.
add_test(NAME play_moregames_e2e
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/moregames_e2e.sh $<TARGET_FILE:tidelorn> ${PROJECT_SOURCE_DIR}/assets
    ${CMAKE_CURRENT_BINARY_DIR}/moregames-e2e ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/moregames)
set_tests_properties(play_moregames_e2e PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
