# tl_pin_sea(<assets> <area> <work> <out-var>): a content folder for one run whose fish table of sea
# <area> is the fixture's (tests/fixtures/seas/<area>/), not the shipped one. Everything else links to
# the shipped content. A seeded play script whose counts depend on where the fish swim pins its sea
# so, and a kind added to the shipped table leaves it alone (docs/architecture.md, "Seeded scripts").
# Included by the play-script runners, which pin when given PIN_SEA.
function(tl_pin_sea assets area work out)
  set(dir ${work}/assets)
  set(fixture ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../fixtures/seas/${area}/FishConfig_${area}.csv)
  if(NOT EXISTS ${fixture})
    message(FATAL_ERROR "no pinned fish table for sea ${area}: ${fixture}")
  endif()
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/csv/${area})
  file(GLOB entries RELATIVE ${assets} ${assets}/* ${assets}/csv/* ${assets}/csv/${area}/*)
  foreach(e ${entries})
    if(NOT e MATCHES "^csv(/${area})?$" AND NOT e STREQUAL "csv/${area}/FishConfig_${area}.csv"
       AND NOT EXISTS ${dir}/${e})
      file(CREATE_LINK ${assets}/${e} ${dir}/${e} SYMBOLIC)
    endif()
  endforeach()
  file(COPY_FILE ${fixture} ${dir}/csv/${area}/FishConfig_${area}.csv)
  set(${out} ${dir} PARENT_SCOPE)
endfunction()
