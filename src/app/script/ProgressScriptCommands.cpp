// Script commands that check single values of the player's state:
//   expect gamedata FIELD VALUE   a field of the area record's JSON ("rodLevel", "money", "roles" ...)
//   expect union FIELD VALUE      a field of the shared record's JSON
//   expect pref KEY VALUE|none    a preference, or that there is none
//   logs watch                    starts collecting log lines
//   expect logged "TEXT" N        N lines collected since "logs watch" contain TEXT
// VALUE is compared with the field's JSON text: 2, [0,1], "text" is written without quotes.
#include <nlohmann/json.hpp>

#include <memory>

#include "app/script/ScriptCommands.h"
#include "data/GameData.h"
#include "data/SaveJson.h"
#include "engine/core/Log.h"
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
    if (!doc.is_object() || !doc.contains(a[0])) return a[1] == "none" ? "" : "no preference " + a[0];
    const auto& v = doc[a[0]];
    std::string now = v.is_string() ? v.get<std::string>() : v.dump();
    return now == a[1] ? "" : "preference " + a[0] + " is " + now + ", not " + a[1];
}

std::unique_ptr<LogCapture>& Watched() {
    static std::unique_ptr<LogCapture> capture;
    return capture;
}

std::string LogsWatch(const std::vector<std::string>& a) {
    if (a.size() != 1 || a[0] != "watch") return "usage: logs watch";
    Watched() = std::make_unique<LogCapture>();
    return "";
}

std::string ExpectLogged(const std::vector<std::string>& a) {
    int want = 0;
    if (a.size() != 2 || !script::Integer(a[1], want, 0)) return "usage: expect logged \"TEXT\" N";
    if (!Watched()) return "expect logged needs \"logs watch\" first";
    int count = 0;
    for (auto& line : Watched()->lines()) count += line.text.find(a[0]) != std::string::npos;
    return count == want ? "" : std::to_string(count) + " lines contain \"" + a[0] + "\", not " + a[1];
}

const ScriptCommand kLogsWatch("logs", "logs watch", LogsWatch);
const ScriptCommand kExpectLogged("expect logged", "expect logged \"TEXT\" N", ExpectLogged);
const ScriptCommand kExpectGameData("expect gamedata", "expect gamedata FIELD VALUE", ExpectGameData);
const ScriptCommand kExpectUnion("expect union", "expect union FIELD VALUE", ExpectUnion);
const ScriptCommand kExpectPref("expect pref", "expect pref KEY VALUE|none", ExpectPref);

}  // namespace
}  // namespace tl::app
