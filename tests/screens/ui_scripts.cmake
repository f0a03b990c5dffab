# UI gallery played headless through the script driver: buttons, pop-up, slider, input field, scroll
# list, drop-downs and the language picker, with screenshots kept for looking at.
set(tl_ui_scripts ${CMAKE_CURRENT_LIST_DIR})
set(tl_ui_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
set(tl_ui_dir ${CMAKE_CURRENT_BINARY_DIR}/ui-script-runs)
file(MAKE_DIRECTORY ${tl_ui_dir})

add_test(NAME script_ui_gallery
  COMMAND tidelorn --headless --data-dir ${tl_ui_dir}/data --scene GalleryUI --script ${tl_ui_scripts}/ui_gallery.txt
  WORKING_DIRECTORY ${tl_ui_dir})
set_tests_properties(script_ui_gallery PROPERTIES ENVIRONMENT "${tl_ui_env}" FIXTURES_SETUP ui_gallery_shots)
add_test(NAME script_ui_gallery_pictures
  COMMAND ${CMAKE_COMMAND} -E md5sum ${tl_ui_dir}/ui_gallery_popup.png ${tl_ui_dir}/ui_gallery_dropdown.png
    ${tl_ui_dir}/ui_gallery_english.png)
set_tests_properties(script_ui_gallery_pictures PROPERTIES FIXTURES_REQUIRED ui_gallery_shots)
