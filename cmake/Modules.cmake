# Shared compile settings and the helpers every folder's CMakeLists uses.
add_library(tl_options INTERFACE)
target_compile_options(tl_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -Wno-missing-field-initializers $<$<BOOL:${TL_WERROR}>:-Werror>)
target_compile_definitions(tl_options INTERFACE GLM_FORCE_XYZW_ONLY SPDLOG_FMT_EXTERNAL
  TL_VERSION="${PROJECT_VERSION}")
if(TL_SANITIZE)
  target_compile_options(tl_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(tl_options INTERFACE -fsanitize=address,undefined)
endif()
if(TL_FUZZ)
  # Every module carries the fuzzer's coverage counters, so a target sees the code it reaches, not
  # only its own file; the fuzz targets add the libFuzzer runtime at link time.
  target_compile_options(tl_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(tl_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

set(TL_ALL_MODULES "" CACHE INTERNAL "")

# tl_module(NAME [DIRS <dirs...>] DEPS <targets...>)
# One static library from every .cpp below the given folders (default: this folder).
function(tl_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(srcs "")
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    # A module with headers only (or not written yet) still carries its include path and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE tl_options ${M_DEPS})
  else()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC tl_options ${M_DEPS})
  endif()
  set(TL_ALL_MODULES ${TL_ALL_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# tl_link_modules(TARGET WHOLE <modules...> LAZY <modules...>)
# WHOLE modules are linked in full, so components that register themselves at static initialisation
# are never dropped; LAZY ones contribute only what is referenced (a render test does not need a
# half-written UI module to link).
function(tl_link_modules target)
  cmake_parse_arguments(L "" "" "WHOLE;LAZY" ${ARGN})
  set(whole "")
  foreach(m ${L_WHOLE})
    get_target_property(type ${m} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND whole $<TARGET_FILE:${m}>)
    endif()
  endforeach()
  if(whole)
    # One option: CMake de-duplicates link options and would drop a repeated flag.
    string(JOIN "," whole_joined ${whole})
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,${whole_joined},--no-whole-archive")
  endif()
  target_link_libraries(${target} PRIVATE ${L_WHOLE} ${L_LAZY} tl_options)
endfunction()

function(tl_link_all target)
  tl_link_modules(${target} WHOLE ${TL_ALL_MODULES})
endfunction()
