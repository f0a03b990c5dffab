// Script commands that check single values of the player's state:
//   expect gamedata FIELD VALUE   a field of the area record's JSON ("rodLevel", "money", "roles" ...)
//   expect union FIELD VALUE      a field of the shared record's JSON
//   expect pref KEY VALUE         a preference (an int, else a string)
// VALUE is compared with the field's JSON text: 2, [0,1], "text" is written without quotes.
#include <nlohmann/json.hpp>

#include "app/ScriptCommands.h"
#include "data/GameData.h"
#include "data/SaveJson.h"
#include "engine/io/Preferences.h"

namespace tl::app {
namespace {

std::string FieldIs(const char* record, const std::string& json, const std::vector<std::string>& a) {
    if (a.size() != 2) return std::string("usage: expect ") + record + " FIELD VALUE";
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains(a[0])) return std::string(record) + " has no field " + a[0];
    const auto& v = doc[a[0]];
    std::string now = v.is_string() ? v.get<std::string>() : v.dump();
    return now == a[1] ? "" : std::string(record) + "." + a[0] + " is " + now + ", not " + a[1];
}

std::string ExpectGameData(const std::vector<std::string>& a) {
    return FieldIs("gamedata", SaveJson::Write(GameData::Single().dataMap), a);
}

std::string ExpectUnion(const std::vector<std::string>& a) {
    return FieldIs("union", SaveJson::Write(GameData::Single().dataUnion), a);
}

std::string ExpectPref(const std::vector<std::string>& a) {
    if (a.size() != 2) return "usage: expect pref KEY VALUE";
    auto doc = nlohmann::json::parse(Preferences::Single().DumpJson(), nullptr, false);
    for (const char* kind : {"int", "float", "string"}) {
        if (!doc.contains(kind) || !doc[kind].contains(a[0])) continue;
        const auto& v = doc[kind][a[0]];
        std::string now = v.is_string() ? v.get<std::string>() : v.dump();
        return now == a[1] ? "" : "preference " + a[0] + " is " + now + ", not " + a[1];
    }
    return a[1] == "none" ? "" : "no preference " + a[0];
}

const ScriptCommand kExpectGameData("expect gamedata", "expect gamedata FIELD VALUE", ExpectGameData);
const ScriptCommand kExpectUnion("expect union", "expect union FIELD VALUE", ExpectUnion);
const ScriptCommand kExpectPref("expect pref", "expect pref KEY VALUE|none", ExpectPref);

}  // namespace
}  // namespace tl::app
