# Shared compile settings and the helpers every folder's CMakeLists uses.
add_library(tl_options INTERFACE)
target_compile_options(tl_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -Wno-missing-field-initializers $<$<BOOL:${TL_WERROR}>:-Werror>)
target_compile_definitions(tl_options INTERFACE GLM_FORCE_XYZW_ONLY SPDLOG_FMT_EXTERNAL
  TL_VERSION="${PROJECT_VERSION}")
# Forty test programs each carry the whole game's debug information; compressed, a build folder takes a
# quarter of the disk, and gdb reads it as it is. Only the link step changes, so the compiler cache holds.
if(NOT EMSCRIPTEN AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_link_options(tl_options INTERFACE LINKER:--compress-debug-sections=zlib)
endif()
# Thin archives: a library names its objects instead of holding a second copy of them.
if(NOT EMSCRIPTEN)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()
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

# tl_folder_include(<folder> <out-var>)
# The include folder of one top folder of src/: a folder of the build tree holding a single link,
# <folder> -> src/<folder>. A library puts it on its include path, so "fishing/PlayerMove.h" is found
# by the fishing library and by what links it, and by nothing else.
function(tl_folder_include folder out)
  set(dir ${CMAKE_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# tl_module(NAME [DIRS <dirs...>] [FOLDER <folder>] [PROGRAM_PART] DEPS <targets...>)
# One static library from every .cpp below the given folders (default: this folder). Its include path
# is that of its top folder of src/ (FOLDER, default: the one this CMakeLists sits in; see
# tl_folder_include) and, through DEPS, those of the libraries it links. A PROGRAM_PART library belongs
# to one program, which links it itself; tl_link_all leaves it out.
function(tl_module name)
  cmake_parse_arguments(M "PROGRAM_PART" "FOLDER" "DIRS;DEPS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT M_FOLDER)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" M_FOLDER "${rel}")
  endif()
  tl_folder_include(${M_FOLDER} include_dir)
  set(srcs "")
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    # A module with headers only (or not written yet) still carries its include path and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_dir})
    target_link_libraries(${name} INTERFACE tl_options ${M_DEPS})
  else()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC tl_options ${M_DEPS})
  endif()
  if(NOT M_PROGRAM_PART)
    set(TL_ALL_MODULES ${TL_ALL_MODULES} ${name} CACHE INTERNAL "")
  endif()
endfunction()

# tl_layer_targets(<folder> <out-var>)
# The libraries of every folder in a layer below <folder>'s (TL_LAYERS, src/CMakeLists.txt), or of the
# folders it stands on when it stands apart (TL_APART).
function(tl_layer_targets folder out)
  set(below "")
  set(found OFF)
  foreach(entry ${TL_APART})
    string(REGEX MATCH "^([a-z_]+): *(.*)$" m "${entry}")
    if(CMAKE_MATCH_1 STREQUAL folder)
      string(REPLACE " " ";" below "${CMAKE_MATCH_2}")
      set(found ON)
    endif()
  endforeach()
  if(NOT found)
    foreach(layer ${TL_LAYERS})
      string(REPLACE " " ";" peers "${layer}")
      if(folder IN_LIST peers)
        set(found ON)
        break()
      endif()
      list(APPEND below ${peers})
    endforeach()
  endif()
  if(NOT found)
    message(FATAL_ERROR "src/${folder} is in no layer: add it to TL_LAYERS in src/CMakeLists.txt")
  endif()
  set(targets "")
  foreach(f ${below})
    if(f STREQUAL "engine")
      list(APPEND targets ${TL_ENGINE_MODULES})
    elseif(TARGET game_${f})
      list(APPEND targets game_${f})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# tl_layer_module(<folder> [DEPS <targets...>])
# The library game_<folder> of one game folder, linked to every folder of a lower layer.
function(tl_layer_module folder)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  tl_layer_targets(${folder} below)
  tl_module(game_${folder} FOLDER ${folder} DEPS ${below} ${M_DEPS})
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
