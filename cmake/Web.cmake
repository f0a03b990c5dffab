# The web page: tidelorn.js + tidelorn.wasm + tidelorn.data (the assets and the font, preloaded into the
# page's file system) and the page itself, all in TL_WEB_OUT (build/web), ready to serve as it is.
set(TL_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "folder the web page is written to")
find_program(TL_PYTHON python3 REQUIRED)
set(tl_font "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "font the page's subset is cut from")
set(tl_stage "${CMAKE_BINARY_DIR}/stage")

# The assets the game reads, without development scenes; the font cut down to the characters the
# texts use. Re-staged whenever an asset or a text changes.
file(GLOB_RECURSE tl_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${tl_stage}/stamp
  COMMAND ${TL_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/stage_assets.py
    --assets ${PROJECT_SOURCE_DIR}/assets --texts ${PROJECT_SOURCE_DIR}/tools/lang/texts.tsv
    --font ${tl_font} --out ${tl_stage}
  DEPENDS ${tl_asset_files} ${PROJECT_SOURCE_DIR}/tools/web/stage_assets.py
    ${PROJECT_SOURCE_DIR}/tools/lang/texts.tsv
  COMMENT "Staging the web assets and the font subset")
add_custom_target(web_assets DEPENDS ${tl_stage}/stamp)

# The page and its deployment settings.
set(tl_page_files index.html settings.json)
set(tl_page_out "")
foreach(f ${tl_page_files})
  add_custom_command(OUTPUT ${TL_WEB_OUT}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${f} ${TL_WEB_OUT}/${f}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${f})
  list(APPEND tl_page_out ${TL_WEB_OUT}/${f})
endforeach()
add_custom_target(web_page ALL DEPENDS ${tl_page_out})

add_dependencies(tidelorn web_assets web_page)
set_target_properties(tidelorn PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TL_WEB_OUT} SUFFIX ".js"
  LINK_DEPENDS ${tl_stage}/stamp)
# The page is written by hand (web/index.html): emcc's own HTML output crashes in its minifier at -O2.
# web-page-library.json names $autoResumeAudioContext and $dynCall: SDL's audio reaches for them, and
# the page freezes at the loading bar without them (a file, since a '$' does not survive the build tools). The data folder is IndexedDB (IDBFS), mounted and synced by the page.
target_link_options(tidelorn PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-page-library.json
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','callMain','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "SHELL:--preload-file ${tl_stage}/assets@/assets" "SHELL:--preload-file ${tl_stage}/font@/font")
