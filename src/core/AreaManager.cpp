#include "core/AreaManager.h"

#include "data/DataCenter.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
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
    ServerAsk::Single().SetOpenId("local");
    GameData::Single().LoadDataMap("");
    GoinGame();
}

Routine AreaManager::WaitGoinGame() {
    entering_ = true;
    int area = CurrentArea();
    LogInfo("☆☆☆进入海域:" + std::to_string(area) + "☆☆☆");
    auto& prefs = DataCenter::Instance();
    prefs.SetInt(kAreaIndexKey, area);
    // Committed now, so a restart during the load comes back to this area.
    prefs.PrefsSave();
    co_await Wait(kEnterDelay);
    auto op = SceneManager::LoadSceneAsync(kGameScene);
    if (!op) {
        LogError("无法加载场景：" + std::string(kGameScene));
        entering_ = false;
        co_return;
    }
    co_await op;
    if (Node* tmpl = ResourceManager::Single().LoadObject(AreaScenePath(area))) {
        Node* placed = Instantiate(tmpl, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr);
        placed->SetLocalScale(glm::vec3(1));
        areaObject = placed;
    }
    entering_ = false;
}

}  // namespace tl
