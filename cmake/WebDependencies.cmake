# The web build's libraries: built with emscripten by scripts/install-web-deps into TL_WEB_DEPS
# (its prefix/ holds include/ and lib/*.a). They get the same target names the native build finds in
# Debian's packages, so the module CMakeLists need no web branch of their own. Every library is linked
# by its full path: a bare -lSDL2_mixer makes emcc reach for its own ports, which download.
set(TL_WEB_DEPS "$ENV{TL_WEB_DEPS}" CACHE PATH "scripts/install-web-deps' folder for this build")
if(NOT TL_WEB_DEPS OR NOT EXISTS "${TL_WEB_DEPS}/prefix/lib/libSDL2.a")
  message(FATAL_ERROR "TL_WEB_DEPS must name the folder scripts/install-web-deps prints (make web does)")
endif()
set(tl_web_prefix "${TL_WEB_DEPS}/prefix")
set(tl_web_inc "${tl_web_prefix}/include")
set(tl_web_lib "${tl_web_prefix}/lib")

function(tl_web_lib name)
  cmake_parse_arguments(W "" "" "FILES;INCLUDES;DEFINES;DEPS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(f ${W_FILES})
    if(NOT EXISTS "${tl_web_lib}/${f}")
      message(FATAL_ERROR "web library ${tl_web_lib}/${f} is missing: run scripts/install-web-deps")
    endif()
    list(APPEND files "${tl_web_lib}/${f}")
  endforeach()
  set(incs "")
  foreach(i ${W_INCLUDES})
    list(APPEND incs "${tl_web_inc}/${i}")
  endforeach()
  if(NOT incs)
    set(incs "${tl_web_inc}")
  endif()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${incs}"
    INTERFACE_LINK_LIBRARIES "${files};${W_DEPS}"
    INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}"
    INTERFACE_LINK_OPTIONS "${W_OPTIONS}")
endfunction()

tl_web_lib(SDL2::SDL2 FILES libSDL2.a INCLUDES SDL2 .)
tl_web_lib(SDL2_image::SDL2_image FILES libSDL2_image.a DEPS SDL2::SDL2)
tl_web_lib(SDL2_ttf::SDL2_ttf FILES libSDL2_ttf.a libfreetype.a DEPS SDL2::SDL2 ZLIB::ZLIB)
tl_web_lib(SDL2_mixer::SDL2_mixer FILES libSDL2_mixer.a DEPS SDL2::SDL2)
tl_web_lib(box2d::box2d FILES libbox2d.a)
tl_web_lib(ZLIB::ZLIB FILES libz.a)
tl_web_lib(PkgConfig::LIBZIP FILES libzip.a DEPS ZLIB::ZLIB)
tl_web_lib(OpenSSL::Crypto FILES libcrypto.a)
tl_web_lib(glm::glm)
tl_web_lib(nlohmann_json::nlohmann_json)
# fmt and spdlog in their header-only forms: nothing to build for the web.
tl_web_lib(fmt::fmt DEFINES FMT_HEADER_ONLY)
tl_web_lib(spdlog::spdlog DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY DEPS fmt::fmt)
tl_web_lib(CLI11::CLI11)
# No threads in the web build; the target stays so module CMakeLists can name it.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
if(TL_TESTS)
  tl_web_lib(GTest::gtest FILES libgtest.a)
  tl_web_lib(GTest::gmock FILES libgmock.a DEPS GTest::gtest)
endif()
# HTTP goes through emscripten's fetch in the web build (engine/net); the name stays so that module
# needs no second list of dependencies.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)

# emcc keeps the system libraries it builds on demand in EM_CACHE: the writable copy beside the
# libraries, whoever runs the build (make web, or ninja in build/wasm).
set(tl_em_env ${CMAKE_COMMAND} -E env EM_CACHE=${TL_WEB_DEPS}/em-cache NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${tl_em_env} ${CMAKE_C_COMPILER_LAUNCHER})
set(CMAKE_CXX_COMPILER_LAUNCHER ${tl_em_env} ${CMAKE_CXX_COMPILER_LAUNCHER})
set(CMAKE_C_LINKER_LAUNCHER ${tl_em_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${tl_em_env})

# The game catches exceptions (bad JSON, a platform's unsupported call, a failed decryption): emcc
# leaves catching out unless asked. JavaScript-based catching, since older web views lack wasm's own.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
