// Script commands that look at the game's state: the active scene, the save records in their JSON
// form, the preferences and the scene tree. Each prints one line (the tree: one line per node).
#include <iostream>

#include "app/script/ScriptCommands.h"
#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/GameData.h"
#include "data/SaveJson.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "frame/SoundManager.h"
#include "screens/MainView.h"

namespace tl::app {
namespace {

std::string ExpectScene(const std::vector<std::string>& a) {
    if (a.size() != 1) return "usage: expect scene NAME";
    const std::string& now = SceneManager::ActiveScene().name;
    return now == a[0] ? "" : "the active scene is " + now + ", not " + a[0];
}

std::string DumpGameData(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: dump gamedata";
    std::cout << "gamedata: " << SaveJson::Write(GameData::Single().dataMap) << std::endl;
    return "";
}

std::string DumpUnion(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: dump union";
    std::cout << "union: " << SaveJson::Write(GameData::Single().dataUnion) << std::endl;
    return "";
}

std::string DumpPrefs(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: dump prefs";
    std::cout << "prefs: " << Preferences::Single().DumpJson() << std::endl;
    return "";
}

std::string DumpSceneTree(const std::vector<std::string>& a) {
    if (a.size() > 1) return "usage: dump tree [NODEPATH]";
    if (a.size() == 1) {
        Node* n = script::FindNode(a[0]);
        if (!n) return "no node " + a[0];
        std::cout << DumpTree(n);
        return "";
    }
    for (Node* root : {SceneManager::PersistentRoot(), SceneManager::ActiveRoot()})
        if (root) std::cout << DumpTree(root);
    std::cout.flush();
    return "";
}

bool Int(const std::string& w, int& out) { return script::Integer(w, out); }

std::string ExpectArea(const std::vector<std::string>& a) {
    int want;
    if (a.size() != 1 || !Int(a[0], want)) return "usage: expect area N";
    int now = AreaManager::CurrentArea();
    return now == want ? "" : "the current sea area is " + std::to_string(now) + ", not " + a[0];
}

// The main screen's action: 0 none, 1 fish, 2 scrape, 3 feed, 4 help.
std::string ExpectAction(const std::vector<std::string>& a) {
    int want;
    if (a.size() != 1 || !Int(a[0], want)) return "usage: expect action N";
    if (!MainView::Instance) return "there is no main screen";
    int now = MainView::Instance->actionIndex;
    return now == want ? "" : "the action is " + std::to_string(now) + ", not " + a[0];
}

// Bait stands at the area's daily standard (a first launch starts there).
std::string ExpectDefaultBait(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: expect defbait";
    if (!ConfigInit::Instance) return "no tables are loaded";
    int standard = ConfigInit::Instance->GameConfig().defBait, bait = GameData::Single().Bait();
    return bait == standard
               ? ""
               : "bait is " + std::to_string(bait) + ", the standard is " + std::to_string(standard);
}

// The last sound effect is NAME and at least one played since the previous "expect sound", so a tap
// that stayed silent after an earlier sound does not pass.
std::string ExpectSound(const std::vector<std::string>& a) {
    static int seen = 0;
    static const SoundManager* counted = nullptr;  // a new scene brings a new manager, counting from 0
    if (a.size() != 1) return "usage: expect sound NAME";
    if (!SoundManager::Instance) return "there is no sound manager";
    const SoundManager& sm = *SoundManager::Instance;
    if (counted != &sm) counted = &sm, seen = 0;
    if (sm.soundsPlayed == seen) return "no sound has played since the last check (wanted " + a[0] + ")";
    seen = sm.soundsPlayed;
    return sm.lastSound == a[0] ? "" : "the last sound was " + sm.lastSound + ", not " + a[0];
}

const ScriptCommand kExpectSound("expect sound", "expect sound NAME", ExpectSound);
const ScriptCommand kExpectArea("expect area", "expect area N", ExpectArea);
const ScriptCommand kExpectAction("expect action", "expect action N", ExpectAction);
const ScriptCommand kExpectBait("expect defbait", "expect defbait", ExpectDefaultBait);
const ScriptCommand kExpectScene("expect scene", "expect scene NAME", ExpectScene);
const ScriptCommand kDumpGameData("dump gamedata", "dump gamedata", DumpGameData);
const ScriptCommand kDumpUnion("dump union", "dump union", DumpUnion);
const ScriptCommand kDumpPrefs("dump prefs", "dump prefs", DumpPrefs);
const ScriptCommand kDumpTree("dump tree", "dump tree [NODEPATH]", DumpSceneTree);

}  // namespace
}  // namespace tl::app
