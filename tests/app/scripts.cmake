# Script-driver runs of the built program (tidelorn --headless --script FILE) on tests/app/.
set(tl_scripts ${CMAKE_CURRENT_LIST_DIR})
set(tl_script_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
set(tl_script_dir ${CMAKE_CURRENT_BINARY_DIR}/script-runs)
file(MAKE_DIRECTORY ${tl_script_dir})

add_test(NAME script_gallery_walk
  COMMAND tidelorn --headless --data-dir ${tl_script_dir}/data-gallery-walk --scene Gallery --script ${tl_scripts}/gallery_walk.txt
  WORKING_DIRECTORY ${tl_script_dir})
set_tests_properties(script_gallery_walk PROPERTIES ENVIRONMENT "${tl_script_env}" FIXTURES_SETUP gallery_shot)
add_test(NAME script_gallery_walk_picture
  COMMAND ${CMAKE_COMMAND} -E md5sum ${tl_script_dir}/script_gallery.png)
set_tests_properties(script_gallery_walk_picture PROPERTIES FIXTURES_REQUIRED gallery_shot)

add_test(NAME headless_single_screenshot
  COMMAND tidelorn --headless --data-dir ${tl_script_dir}/data-single --scene Gallery --frames 30
    --screenshot ${tl_script_dir}/single.png
  WORKING_DIRECTORY ${tl_script_dir})
set_tests_properties(headless_single_screenshot PROPERTIES ENVIRONMENT "${tl_script_env}" FIXTURES_SETUP single_shot)
add_test(NAME headless_single_screenshot_picture COMMAND ${CMAKE_COMMAND} -E md5sum ${tl_script_dir}/single.png)
set_tests_properties(headless_single_screenshot_picture PROPERTIES FIXTURES_REQUIRED single_shot)

# Each run has its own data folder: a game locks its folder, and tests run at the same time.
# A script that must stop with a non-zero exit and a message naming its line.
function(tl_failing_script name expect)
  add_test(NAME script_${name}
    COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:tidelorn>;--headless;--data-dir;${tl_script_dir}/data-${name};--scene;Gallery;--script;${tl_scripts}/${name}.txt"
      "-DEXPECT=${expect}" -P ${tl_scripts}/expect_failure_run.cmake)
  set_tests_properties(script_${name} PROPERTIES ENVIRONMENT "${tl_script_env}")
endfunction()
tl_failing_script(expect_fail "expect_fail.txt:4: expected Sprites/Fish to be inactive")
tl_failing_script(missing_node "missing_node.txt:2: no node Sprites/NoSuchFish")
tl_failing_script(bad_command "bad_command.txt:4: unknown command jump")
