# The hot-update suite serves packages from a loopback cpp-httplib server.
if(TARGET test_hotfix)
  target_link_libraries(test_hotfix PRIVATE PkgConfig::HTTPLIB)
  # The publishing tests run "tidelorn assets pack" itself.
  target_compile_definitions(test_hotfix PRIVATE TL_PROGRAM="$<TARGET_FILE:tidelorn>")
  add_dependencies(test_hotfix tidelorn)
endif()
# Publishing with "tidelorn assets pack" and picking the update up in headless starts, against a
# static server the test starts on 127.0.0.1.
add_test(NAME hotfix_e2e
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hotfix_e2e.sh $<TARGET_FILE:tidelorn>
    ${PROJECT_SOURCE_DIR}/assets ${CMAKE_CURRENT_BINARY_DIR}/hotfix-e2e ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(hotfix_e2e PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 180)
