# libFuzzer targets for the parsers of outside input (clang only):
#   cmake --preset debug -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
#   cmake --build build/fuzz --target fuzz_TableFuzz && build/fuzz/tests/fuzz_TableFuzz -max_total_time=60
# Seeds: tests/fixtures/data. Each target also runs once over the seeds as a CTest entry.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  foreach(name TableFuzz LanguageFuzz SaveFuzz)
    add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}.cpp)
    tl_link_all(fuzz_${name})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
  add_test(NAME fuzz_TableFuzz_seeds COMMAND fuzz_TableFuzz -runs=0 ${PROJECT_SOURCE_DIR}/tests/fixtures/data/csv/1)
  add_test(NAME fuzz_LanguageFuzz_seeds
           COMMAND fuzz_LanguageFuzz -runs=0 ${PROJECT_SOURCE_DIR}/tests/fixtures/data/LocalizationOrvo)
  add_test(NAME fuzz_SaveFuzz_seeds COMMAND fuzz_SaveFuzz -runs=2000 -seed=1)
endif()
