# Fuzz targets for the readers of outside input (tests/fuzz/*Fuzz.cpp).
# `make fuzz` builds them with clang, libFuzzer, ASan and UBSan, every module instrumented (build/fuzz),
# and runs each; see README. In every build each target also runs once over its saved inputs as a
# CTest entry: tests/fuzz/seeds/<Target> (starting points) and tests/fuzz/found/<Target> (inputs that
# once crashed). Without libFuzzer, SeedMain.cpp feeds those files to the target.
set(TL_FUZZ_TARGETS TableFuzz LanguageFuzz SaveFuzz PrefabFuzz PrefsFuzz SaveFileFuzz ScriptFuzz CloudWireFuzz)
list(APPEND TL_FUZZ_TARGETS PackageFuzz ManifestFuzz GamesListFuzz HttpFrontFuzz)
# The table and language targets start from the test fixtures.
set(seeds_TableFuzz ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/data/csv/1)
set(seeds_LanguageFuzz ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/data/LocalizationOrvo)
file(GLOB tl_app_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
list(FILTER tl_app_srcs EXCLUDE REGEX "/main\\.cpp$")
foreach(name ${TL_FUZZ_TARGETS})
  set(srcs ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}.cpp)
  if(name STREQUAL "ScriptFuzz")
    # The script driver and its commands are parts of the program; the rest of the program comes too.
    list(APPEND srcs ${tl_app_srcs})
  endif()
  if(NOT TL_FUZZ)
    list(APPEND srcs ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/SeedMain.cpp)
  endif()
  add_executable(fuzz_${name} ${srcs})
  tl_link_all(fuzz_${name})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  if(name STREQUAL "ScriptFuzz")
    tl_link_modules(fuzz_${name} WHOLE app_script app_content)
    target_link_libraries(fuzz_${name} PRIVATE CLI11::CLI11)
  endif()
  if(name STREQUAL "HttpFrontFuzz")
    target_link_libraries(fuzz_${name} PRIVATE tidelorn_cloud_service)
  endif()
  if(TL_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endif()
  set(inputs ${seeds_${name}})
  foreach(kind seeds found)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${kind}/${name})
      list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${kind}/${name})
    endif()
  endforeach()
  add_test(NAME fuzz_${name}_inputs COMMAND fuzz_${name} -runs=0 ${inputs})
  set_tests_properties(fuzz_${name}_inputs PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endforeach()
