# Runs a command that must fail: exit code not 0 and the output containing EXPECT (a regular expression).
# cmake -DCMD="prog;arg;..." -DEXPECT="file.txt:4:" -P expect_failure.cmake
execute_process(COMMAND ${CMD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "expected a failure, the command succeeded:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not name '${EXPECT}':\n${out}${err}")
endif()
message(STATUS "failed as expected: ${err}")
