// Script commands for fishing runs:
//   hold left|right SECONDS              holds a steering arrow of the fishing panel that long
//   expect run idle|sinker|descending|reeling
//   expect run FIELD OP NUMBER           FIELD of `dump run`, OP one of = != < <= > >=
//   wait until NODEPATH active|inactive [SECONDS]   plays until then (60 s of game time at most)
//   wait until run PHASE [SECONDS]
//   expect tip "TEXT"                    a toast showing TEXT is on the screen
//   dump run                             one line "run: ..." with the run's state
//   expect swimmers ID OP NUMBER         swimmers of fish-table row ID now in the sea
//   expect amount FIELD OP NUMBER      a number of the area's save record (a list: its length)
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/script/ScriptCommands.h"
#include "config/IFishConfig.h"
#include "config/IRodConfig.h"
#include "core/GameStatus.h"
#include "data/GameData.h"
#include "data/SaveJson.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/NodeQuery.h"
#include "engine/render/Text.h"
#include "fishing/FishBase.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"
#include "fishing/ResultView.h"
#include "frame/Tips.h"
#include "screens/MainView.h"

namespace tl::app {
namespace {

// Seconds of game time; WaitUntil uses it when the third word is left out.
constexpr double kDefaultTimeout = 60;

// The opening brace already makes the size 1, so a comma goes in only from the second entry on:
// {3:2,7:1}. An empty tally gives {}.
std::string Tally(const CatchTally& t) {
    std::string s = "{";
    for (auto [id, n] : t) s += (s.size() > 1 ? "," : "") + std::to_string(id) + ":" + std::to_string(n);
    return s + "}";
}

// The numbers of the run that scripts may compare.
std::map<std::string, double> RunFields(const FishingLogic& run) {
    // Sums the fish, not the species: a tally of {3:2,7:1} counts as 3.
    int newCount = 0, knownCount = 0;
    for (auto [id, n] : run.captureFishNew) newCount += n;
    for (auto [id, n] : run.captureFish) knownCount += n;
    // DumpRun and ExpectRun both read this map, so a field added here can be printed and compared
    // at once. Flags become 1 or 0. A missing rod or hook also reads as 0, so 0 does not prove
    // that the part is there.
    return {{"depth", run.currentDepth},
            {"maxdepth", run.maxDepth},
            {"line", run.lineLength},
            {"length", run.rodConfig ? run.rodConfig->length : 0},
            {"catches", run.currentFishCount},
            {"new", newCount},
            {"known", knownCount},
            {"chests", static_cast<double>(run.otherItems.size())},
            {"direction", run.direction},
            {"hitwall", run.isHitWall ? 1 : 0},
            {"sinkerdepth", run.sinkerDepth},
            {"x", run.hook ? run.hook->node()->position().x : 0},
            {"hookcollider", run.hook && run.hook->hookCollider && run.hook->hookCollider->enabled() ? 1 : 0},
            {"timescale", Time::timeScale()}};
}

// The fields come out sorted by name because RunFields returns a std::map. The stream keeps six
// significant digits, so 1234.567 prints as 1234.57, while Compare works on the full value. The
// two tallies are added by hand, as they are not single numbers.
std::string DumpRun(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: dump run";
    auto* run = FishingLogic::Instance.get();
    if (!run) return "there is no fishing run";
    std::ostringstream out;
    out << "run: phase=" << run->Phase();
    for (auto& [k, v] : RunFields(*run)) out << " " << k << "=" << v;
    out << " captureFishNew=" << Tally(run->captureFishNew) << " captureFish=" << Tally(run->captureFish);
    std::cout << out.str() << std::endl;
    return "";
}

// Must list the same signs as Compare, which answers false for a sign it does not know; without
// this test a mistyped sign would look like a failed expectation. ExpectRun and ExpectAmount hold
// their own copies of the list, so a new sign has to go into those too.
bool KnownOp(const std::string& op) {
    for (const char* o : {"=", "!=", "<", "<=", ">", ">="})
        if (op == o) return true;
    return false;
}

// Equality allows a difference below 1e-6, but the ordering signs are exact: 12.0000005 passes "=
// 12" and fails "<= 12".
bool Compare(double v, const std::string& op, double want) {
    if (op == "=") return std::abs(v - want) < 1e-6;
    if (op == "!=") return std::abs(v - want) >= 1e-6;
    if (op == "<") return v < want;
    if (op == "<=") return v <= want;
    if (op == ">") return v > want;
    if (op == ">=") return v >= want;
    return false;
}

std::string ExpectRun(const std::vector<std::string>& a) {
    auto* run = FishingLogic::Instance.get();
    if (!run) return "there is no fishing run";
    // One word is taken as a phase, three as a field comparison; two fall through to the usage
    // message.
    if (a.size() == 1) {
        std::string now = run->Phase();
        return now == a[0] ? "" : "the run is " + now + ", not " + a[0];
    }
    double want;
    if (a.size() != 3 || !script::Number(a[2], want))
        return "usage: expect run PHASE | expect run FIELD OP NUMBER";
    auto fields = RunFields(*run);
    auto it = fields.find(a[0]);
    if (it == fields.end()) return "the run has no field " + a[0];
    static const char* ops[] = {"=", "!=", "<", "<=", ">", ">="};
    bool known = false;
    for (auto* op : ops) known = known || a[1] == op;
    if (!known) return "unknown comparison " + a[1];
    if (Compare(it->second, a[1], want)) return "";
    std::ostringstream msg;
    msg << "the run's " << a[0] << " is " << it->second << ", expected " << a[1] << " " << a[2];
    return msg.str();
}

std::string Hold(const std::vector<std::string>& a) {
    double secs;
    if (a.size() != 2 || (a[0] != "left" && a[0] != "right") || !script::Seconds(a[1], secs))
        return "usage: hold left|right SECONDS" + script::kSecondsRange;
    auto* main = MainView::Instance.get();
    if (!main) return "there is no main screen";
    bool left = a[0] == "left";
    left ? main->PressLeft(true) : main->PressRight(true);
    // The result is kept until after the release below, so the arrow does not stay pressed when
    // the wait fails.
    bool ok = script::WaitSeconds(secs);
    left ? main->PressLeft(false) : main->PressRight(false);
    // Runs a frame with the arrow released before the next command.
    script::Frames(1);
    return ok ? "" : "game time stands still";
}

// Plays frames until `done` holds or `timeout` seconds of game time have passed.
std::string WaitFor(const std::function<bool()>& done, double timeout, const std::string& what) {
    double end = Time::time() + timeout;
    // A second stop, counted in frames, for when game time does not advance and `end` is never
    // reached. With the default 60 seconds it is 72010 frames.
    long long limit = static_cast<long long>(timeout * 60 * 20) + 10;
    // The condition is tested before the limits, so one that already holds costs no frame, and one
    // met by the last frame still counts.
    for (long long i = 0; !done(); ++i) {
        if (Time::time() >= end || i >= limit) return "waited in vain for " + what;
        script::Frames(1);
    }
    return "";
}

std::string WaitUntil(const std::vector<std::string>& a) {
    if (a.size() < 2 || a.size() > 3) return "usage: wait until NODEPATH active|inactive [SECONDS]";
    double timeout = kDefaultTimeout;
    if (a.size() == 3 && !script::Seconds(a[2], timeout))
        return "usage: wait until NODEPATH active|inactive [SECONDS]" + script::kSecondsRange;
    // The word "run" is taken before node paths are considered. The instance is read anew for each
    // test, so the wait may begin before a run exists.
    if (a[0] == "run") {
        return WaitFor([&] { return FishingLogic::Instance && FishingLogic::Instance->Phase() == a[1]; },
                       timeout, "the run to be " + a[1]);
    }
    if (a[1] != "active" && a[1] != "inactive") return "usage: wait until NODEPATH active|inactive [SECONDS]";
    bool want = a[1] == "active";
    return WaitFor(
        [&] {
            // Looked up for each test, since the node may appear or go while frames play. A node
            // that is not found counts as neither active nor inactive, so waiting for "inactive"
            // goes on until it exists.
            Node* n = script::FindNode(a[0]);
            return n && n->activeInHierarchy() == want;
        },
        timeout, a[0] + " to be " + a[1]);
}

// Searches depth first and skips everything below an inactive node. The whole text must match,
// with or without its tags; a part of it is not enough.
bool ShowsText(Node* n, const std::string& text) {
    if (!n || !n->activeInHierarchy()) return false;
    if (auto t = NodeQuery::Text(n); t && (*t == text || TextLayout::StripTags(*t) == text)) return true;
    for (size_t i = 0; i < n->childCount(); ++i)
        if (ShowsText(n->GetChild(i), text)) return true;
    return false;
}

std::string ExpectTip(const std::vector<std::string>& a) {
    if (a.size() != 1) return "usage: expect tip \"TEXT\"";
    if (!Tips::single) return "there are no tips";
    return ShowsText(Tips::single->node(), a[0]) ? "" : "no tip shows \"" + a[0] + "\"";
}

std::string ExpectAmount(const std::vector<std::string>& a) {
    double want;
    if (a.size() != 3 || !script::Number(a[2], want)) return "usage: expect amount FIELD OP NUMBER";
    // Reads the record in its written JSON form, so FIELD is the name used there. The last
    // argument turns parse exceptions off, and a failed parse gives a discarded value instead.
    auto j = nlohmann::json::parse(SaveJson::Write(GameData::Single().dataMap), nullptr, false);
    // This test must come before the lookup: operator[] on a non-const json object would add a
    // missing key as null.
    if (j.is_discarded() || !j.contains(a[0])) return "the save record has no field " + a[0];
    const auto& v = j[a[0]];
    double now;
    // A list of three entries compares as 3 and a boolean as 1 or 0; text, objects and null are
    // refused.
    if (v.is_array())
        now = static_cast<double>(v.size());
    else if (v.is_number())
        now = v.get<double>();
    else if (v.is_boolean())
        now = v.get<bool>() ? 1 : 0;
    else
        return "the save record's " + a[0] + " is not a number or a list";
    bool known = false;
    for (const char* op : {"=", "!=", "<", "<=", ">", ">="}) known = known || a[1] == op;
    if (!known) return "unknown comparison " + a[1];
    if (Compare(now, a[1], want)) return "";
    std::ostringstream msg;
    msg << "the save record's " << a[0] << " is " << now << ", expected " << a[1] << " " << a[2];
    return msg.str();
}

std::string ExpectSwimmers(const std::vector<std::string>& a) {
    int id;
    double want;
    if (a.size() != 3 || !script::Integer(a[0], id) || !script::Number(a[2], want))
        return "usage: expect swimmers ID OP NUMBER";
    auto* manager = FishManager::Instance.get();
    if (!manager) return "there is no fish population";
    int now = 0;
    // Adds 1 for a match and 0 otherwise; a swimmer without a config is not counted. The ID is not
    // looked up in the table, so one that no swimmer has simply gives 0.
    for (FishBase* f : manager->Swimmers()) now += f->fishConfig && f->fishConfig->id == id;
    if (!KnownOp(a[1])) return "unknown comparison " + a[1];
    if (Compare(now, a[1], want)) return "";
    return "there are " + std::to_string(now) + " swimmers of " + a[0] + ", expected " + a[1] + " " + a[2];
}

// Each object ties the words of a command to its usage line and handler. A handler gets only the
// words after the name, so "hold left 2" reaches Hold as "left" and "2", and it answers "" for
// success or a message for failure.
const ScriptCommand kExpectSwimmers("expect swimmers", "expect swimmers ID OP NUMBER", ExpectSwimmers);
const ScriptCommand kExpectAmount("expect amount", "expect amount FIELD OP NUMBER", ExpectAmount);
const ScriptCommand kHold("hold", "hold left|right SECONDS", Hold);
const ScriptCommand kExpectRun("expect run", "expect run PHASE | expect run FIELD OP NUMBER", ExpectRun);
const ScriptCommand kDumpRun("dump run", "dump run", DumpRun);
const ScriptCommand kWaitUntil("wait until", "wait until NODEPATH active|inactive [SECONDS]", WaitUntil);
const ScriptCommand kExpectTip("expect tip", "expect tip \"TEXT\"", ExpectTip);

}  // namespace
}  // namespace tl::app
