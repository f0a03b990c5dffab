/*
 * Checks in Awake that ConfigInit exists and returns to scene 0 if not; otherwise the first enable
 * starts a routine that makes inactive copies of the templates under this node. sentBack_ carries
 * Awake's verdict to OnEnable.
 */
#include "core/GameCheck.h"

#include "config/ConfigInit.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "frame/ResourceManager.h"

namespace tl {

TL_REGISTER_COMPONENT(GameCheck);

void GameCheck::Reflect(Reflector& r) {
    r("preloads", preloads);
    r("preloadPaths", preloadPaths);
}

void GameCheck::Awake() {
    if (!ConfigInit::Instance) {
        LogWarning("游戏场景未经启动流程打开，返回启动场景");
        sentBack_ = true;
        SceneManager::LoadScene(0);
    }
}

void GameCheck::OnEnable() {
    // A later enable must not create the copies a second time.
    if (sentBack_ || enabledOnce_) return;
    enabledOnce_ = true;
    if (!preloads.empty() || !preloadPaths.empty()) StartRoutine(DoCreate());
}

Routine GameCheck::DoCreate() {
    co_await Wait(0.1);
    std::vector<Ref<Node>> list = preloads;
    for (auto& path : preloadPaths) list.emplace_back(ResourceManager::Single().LoadObject(path));
    for (auto& entry : list) {
        // Unset entries and paths that loaded nothing are passed over without costing a frame.
        if (!entry) continue;
        Node* copy = Instantiate(entry.get(), node());
        copy->SetActive(false);
        ++created_;
        co_await EndOfFrame();
    }
}

}  // namespace tl
