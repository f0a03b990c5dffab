#include "core/AreaManager.h"

#include <nlohmann/json.hpp>

#include "data/DataCenter.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/PicturePreload.h"
#include "frame/ResourceManager.h"

namespace tl {

TL_REGISTER_COMPONENT(AreaManager);

namespace {
Ref<AreaManager> gInstance;
}

AreaManager& AreaManager::Single() {
    if (!gInstance) {
        Node* n = Node::Create("AreaManager");
        gInstance = n->AddComponent<AreaManager>();
    }
    return *gInstance;
}

bool AreaManager::Exists() { return static_cast<bool>(gInstance); }

void AreaManager::Awake() {
    if (gInstance && gInstance.get() != this) {
        Destroy(node());
        return;
    }
    gInstance = this;
    if (!node()->parent()) SceneManager::DontDestroyOnLoad(node());
}

void AreaManager::OnDestroy() {
    if (gInstance == this) gInstance.Reset();
}

std::string AreaManager::AreaScenePath(int area) {
    std::string s = kAreaSceneFormat;
    s.replace(s.find("{0}"), 3, std::to_string(area));
    return s;
}

void AreaManager::GoinGame() { StartRoutine(WaitGoinGame()); }

void AreaManager::GetGameData(const std::string&) {
    LogInfo("☆☆☆获取海域数据:" + std::to_string(CurrentArea()) + "☆☆☆");
    auto& server = ServerAsk::Single();
    if (!server.SERVER_OPEN) {
        server.SetOpenId("local");
        GameData::Single().LoadDataMap("");
        GoinGame();
        return;
    }
    // With the cloud on, the player id is the login's (a "local" id would mix two players' files) and
    // the area's record comes from the cloud as well, so progress follows the player to another machine.
    Ref<AreaManager> self(this);
    server.GetData(
        CurrentArea(),
        [self](const std::string& text) {
            GameData::Single().LoadDataMap(text);
            if (self) self->GoinGame();
        },
        false);
}

namespace {
void CollectPrefabs(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("prefab"); it != j.end() && it->is_string())
            out.push_back(it->get<std::string>());
        for (auto& [k, v] : j.items()) CollectPrefabs(v, out);
    } else if (j.is_array()) {
        for (auto& v : j) CollectPrefabs(v, out);
    }
}
}  // namespace

std::vector<std::string> AreaManager::WarmUpList(int area) {
    std::vector<std::string> out;
    if (auto text = AssetStore::ReadText(std::string("scenes/") + kGameScene)) {
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_discarded()) CollectPrefabs(doc, out);
    }
    out.push_back(AreaScenePath(area));
    return out;
}

Routine AreaManager::WaitGoinGame() {
    entering_ = true;
    int area = CurrentArea();
    LogInfo("☆☆☆进入海域:" + std::to_string(area) + "☆☆☆");
    auto& prefs = DataCenter::Instance();
    prefs.SetInt(kAreaIndexKey, area);
    // Committed now, so a restart during the load comes back to this area.
    prefs.PrefsSave();
    // The wait before the switch reads the game scene's object templates (and their pictures), one per
    // frame, so the switch itself has little left to do.
    double until = Time::time() + kEnterDelay;
    for (auto& path : WarmUpList(area)) {
        AssetStore::LoadTemplate(path);
        co_await NextFrame();
    }
    if (Time::time() < until) co_await Wait(until - Time::time());
    auto op = SceneManager::LoadSceneAsync(kGameScene);
    if (!op) {
        LogError("无法加载场景：" + std::string(kGameScene));
        entering_ = false;
        co_return;
    }
    co_await op;
    // The scene has taken the sounds the start-up decoded for it, and its pictures wait for their
    // first draw; what nothing asked for is not kept through the first frames.
    PicturePreload::DropUnclaimed();
    Audio::DropPreloaded();
    if (Node* tmpl = ResourceManager::Single().LoadObject(AreaScenePath(area))) {
        Node* placed = Instantiate(tmpl, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr);
        placed->SetLocalScale(glm::vec3(1));
        areaObject = placed;
    }
    entering_ = false;
}

}  // namespace tl
