# Breaks a copy of the assets in several ways and expects "tidelorn content check" to name each fault
# and to fail. Run with -DTIDELORN=<program> -DASSETS=<assets folder> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK})

# A missing picture and a picture that draws nothing.
file(REMOVE ${WORK}/Image/fish/2/1/cod.svg)
file(WRITE ${WORK}/Image/head/head_3.svg
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\"></svg>\n")
# A gradient in bare numbers, which the SVG rasteriser draws as one flat colour.
file(WRITE ${WORK}/Image/prop/meat.svg
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#fff\"/><stop offset=\"1\" stop-color=\"#f00\"/></linearGradient></defs><rect width=\"64\" height=\"64\" fill=\"url(#g)\"/></svg>\n")
# A gap in the rod levels and a fish id used twice. file(READ) drops the carriage returns, so the
# line ends are put back before writing.
file(READ ${WORK}/csv/0/RodConfig_0.csv rods)
string(REGEX REPLACE "\n7,[^\n]*" "" rods "${rods}")
string(REPLACE "\n" "\r\n" rods "${rods}")
file(WRITE ${WORK}/csv/0/RodConfig_0.csv "${rods}")
file(READ ${WORK}/csv/1/FishConfig_1.csv fish)
string(REGEX MATCH "\n2001,[^\n]*" row "${fish}")
string(REPLACE "\n" "\r\n" fish "${fish}${row}\n")
file(WRITE ${WORK}/csv/1/FishConfig_1.csv "${fish}")
# A language key without texts and a sound that is gone.
file(READ ${WORK}/LocalizationOrvo/languageData.txt lang)
string(REGEX REPLACE "\nnomeat,[^\n]*" "" lang "${lang}")
file(WRITE ${WORK}/LocalizationOrvo/languageData.txt "${lang}")
file(REMOVE ${WORK}/sound/sfx/Bell.wav)
# A dialog button without its Button, and a button that nothing answers.
file(READ ${WORK}/prefab/ui/Tips.json tips)
string(REPLACE "{\"type\": \"Button\", \"onClick\": \"@:Tips.OnClickOk\"}" "{\"type\": \"Label\"}" tips "${tips}")
file(WRITE ${WORK}/prefab/ui/Tips.json "${tips}")
file(WRITE ${WORK}/prefab/ui/Dead.json
  "{\"name\": \"Dead\", \"children\": [{\"name\": \"Press\", \"components\": [{\"type\": \"Button\"}]}]}\n")
# Buttons a tap would leave without feedback: nothing changes while held, and a sound that is not there.
file(WRITE ${WORK}/prefab/ui/Mute.json
  "{\"name\": \"Mute\", \"children\": [{\"name\": \"Flat\", \"components\": [{\"type\": \"Button\", \"pressScale\": 1}]}, {\"name\": \"Quiet\", \"components\": [{\"type\": \"Image\"}, {\"type\": \"Button\", \"clickSound\": \"Squeak\"}]}]}\n")
# A swimmer the hook cannot touch (no "Fish" tag) and a wall without its tag.
file(READ ${WORK}/prefab/fishswim/0/1001.json swimmer)
string(REPLACE "\"tag\": \"Fish\"," "" swimmer "${swimmer}")
file(WRITE ${WORK}/prefab/fishswim/0/1001.json "${swimmer}")
file(READ ${WORK}/areas/Scene_1.json sea)
string(REGEX REPLACE "\"name\": \"W0L\",[ \r\n]*\"tag\": \"Wall\"," "\"name\": \"W0L\"," sea "${sea}")
file(WRITE ${WORK}/areas/Scene_1.json "${sea}")
# A scrape model whose grid lost most of its tiles.
file(WRITE ${WORK}/prefab/scrape/0/scrape_1002.json
  "{\"name\": \"scrape_1002\", \"components\": [{\"type\": \"ScrapeItem\", \"fishScalesTilemap\": \"@Grid:FishScalesTilemap\"}], \"children\": [{\"name\": \"Grid\", \"components\": [{\"type\": \"Tilemap\", \"cells\": [{\"x\": 0, \"y\": 0, \"tile\": \"tiles/scrape/scale\"}]}, {\"type\": \"FishScalesTilemap\"}]}]}\n")
# A Dragon Boat card the scraping station never draws (weight 0), so the festival ship cannot be claimed.
file(READ ${WORK}/prefab/ui/ScrapeView.json station)
string(REGEX REPLACE "\"id\": 3,([ \r\n]*)\"weight\": 15" "\"id\": 3,\\1\"weight\": 0" station "${station}")
file(WRITE ${WORK}/prefab/ui/ScrapeView.json "${station}")

execute_process(COMMAND ${TIDELORN} content check --assets ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${WORK})
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "content check returned ${rc} for broken content:\n${out}")
endif()
foreach(expect
    "picture Image/fish/2/1/cod is missing"
    "picture Image/head/head_3 draws nothing"
    "picture Image/prop/meat: gradient coordinates must be percentages"
    "csv/0/RodConfig_0: level 7 is missing"
    "csv/1/FishConfig_1: key 2001 appears 2 times"
    "no text for key \"nomeat\""
    "sound Bell is missing"
    "Tips.btnOk: reference \"@Dialog/Panel/BtnOk\" names no object of the field's type"
    "object prefab/ui/Dead: button Dead/Press has no handler"
    "object prefab/ui/Mute: control Mute/Flat shows no press"
    "object prefab/ui/Mute: control Mute/Quiet plays sound Squeak, which does not exist"
    "prefab/fishswim/0/1001: the swimmer must be tagged \"Fish\""
    "areas/Scene_1: wall W0L must be tagged and layered \"Wall\""
    "prefab/scrape/0/scrape_1002: 1 tiles for a target of 11"
    "prefab/ui/ScrapeView: card 3 is never drawn")
  string(FIND "${out}" "${expect}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "content check did not report '${expect}':\n${out}")
  endif()
endforeach()
