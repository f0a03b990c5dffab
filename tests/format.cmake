# The code is formatted with the repository's .clang-format.
find_program(TL_CLANG_FORMAT clang-format)
if(TL_CLANG_FORMAT)
  add_test(NAME format_check COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-format)
endif()
