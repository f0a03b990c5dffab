# The cloud save end to end: tidelorn-cloud started by the test itself on 127.0.0.1, two headless runs.
add_test(NAME cloud_e2e
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cloud_e2e.sh $<TARGET_FILE:tidelorn> $<TARGET_FILE:tidelorn-cloud>
    ${PROJECT_SOURCE_DIR}/assets ${CMAKE_CURRENT_BINARY_DIR}/cloud-e2e ${CMAKE_CURRENT_LIST_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saves)
set_tests_properties(cloud_e2e PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)

# The cloud suites start tidelorn-cloud itself where only a process shows the behaviour (exit codes,
# kill -9), and a PostgreSQL server of their own from Debian's packages.
if(TARGET test_cloud)
  target_compile_definitions(test_cloud PRIVATE TL_CLOUD_BINARY="$<TARGET_FILE:tidelorn-cloud>")
  add_dependencies(test_cloud tidelorn-cloud)
endif()
