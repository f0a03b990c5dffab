/*
 * Compares the best depth with configured thresholds and plays a flying announcement for each one
 * newly crossed. CheckUnlock fills ids, Show clears the stage and restarts the routine, and
 * ShowAnim walks a copy of ids as indices into unlocks. The depth seen by the previous check stays
 * in the cache fields, so a threshold counts only on the check that crosses it. Awake has to run
 * before a closing result screen can trigger a check, because it sets both Instance and the hook.
 */
#include "screens/UnlockView.h"

#include "config/ConfigInit.h"
#include "core/Area0.h"
#include "core/AreaManager.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "fishing/ResultView.h"
#include "frame/SoundManager.h"
#include "screens/ShopController.h"
#include "screens/UnlockItem.h"

namespace tl {

TL_REGISTER_COMPONENT(UnlockView);
TL_REGISTER_COMPONENT(UnlockItem);

Ref<UnlockView> UnlockView::Instance;

void UnlockItem::Reflect(Reflector& r) {
    r("name", name);
    r("item", item);
    r("target", target);
    r("targetPath", targetPath);
}

Node* UnlockItem::Target() {
    if (!target && !targetPath.empty()) target = Node::FindInScenes(targetPath);
    return target.get();
}

void UnlockView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("unlocks", unlocks);
}

void UnlockView::Awake() {
    ViewBase::Awake();
    // The hook is static and can outlast this view, so it goes through Instance, which OnDestroy
    // empties, instead of capturing this.
    Instance = this;
    // The run's result screen checks when it closes.
    ResultView::checkUnlock = [] {
        if (UnlockView::Instance) UnlockView::Instance->CheckUnlock();
    };
}

void UnlockView::OnDestroy() {
    // Another view may have taken over Instance in its own Awake; only the current owner clears
    // it.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void UnlockView::CheckUnlock() {
    auto* config = ConfigInit::Instance.get();
    if (!config) return;
    ids.clear();
    int d = GameData::Single().MaxDepth();
    const IConfig& g = config->GameConfig();
    // With a threshold of 30, a cached 25 and a new depth of 32 announce; the next check has 32
    // cached and stays quiet. A cache of -1 means no check has run yet.
    if (cacheLight != -1 && d >= g.lightUnlock && cacheLight < g.lightUnlock) {
        LogInfo("解锁鱼灯");
        DataCenter::Instance().SetInt(ShopController::keySinkerOnOff, 1);
        DataCenter::Instance().PrefsSave();
        ids.push_back(0);
    }
    cacheLight = d;
    if (cacheSniker != -1 && d >= g.sinkerUnlock && cacheSniker < g.sinkerUnlock) {
        LogInfo("解锁鱼坠");
        ids.push_back(1);
    }
    cacheSniker = d;
    // The map cache moves only in area 0, so a crossing made elsewhere is still announced by the
    // next check there.
    if (AreaManager::CurrentArea() == 0) {
        if (cacheMap != -1 && d >= g.mapUnlock && cacheMap < g.mapUnlock) {
            LogInfo("解锁地图");
            ids.push_back(2);
        }
        cacheMap = d;
    }
    if (!ids.empty()) Show();
}

void UnlockView::Show() {
    for (auto& u : unlocks)
        if (u && u->item) u->item->SetActive(false);
    ShowWithoutAnim();
    // An older ShowAnim left running would hide the view in the middle of the new queue.
    StopAllRoutines();
    StartRoutine(ShowAnim());
}

Routine UnlockView::ShowAnim() {
    co_await WaitRealtime(kStartWait);
    // CheckUnlock clears ids whenever it runs, which can happen while this routine is suspended,
    // so the loop needs its own copy.
    std::vector<int> queued = ids;
    for (int id : queued) {
        if (id < 0 || id >= static_cast<int>(unlocks.size()) || !unlocks[id] || !unlocks[id]->item) continue;
        Ref<UnlockItem> entry = unlocks[id];
        Node* obj = entry->item.get();
        obj->SetLocalScale(0);
        obj->SetLocalPosition({0, 0, 0});
        obj->SetActive(true);
        SoundManager::Play("Perfect");
        Node* target = entry->Target();
        // Without a target the item returns to where it started, as this position is read before
        // the tween lifts it.
        glm::vec3 to = target ? target->position() : obj->position();
        // Pop and rise share the first 0.5 s, then 1.6 s of hold and 1 s of flight make 3.1 s. The
        // next item starts after 2 s, so two overlap for 1.1 s; after the last one, 2 + 1.5 s of
        // waiting leave 0.4 s between landing and hiding. Tween and waits both ignore the game's
        // time scale, which keeps them in step.
        Sequence s = Sequence::Create();
        s.Append(tween::Scale(obj, 2.f, 0.3f))
            .Append(tween::Scale(obj, 1.f, 0.2f))
            .Insert(0, tween::LocalMoveY(obj, 200, 0.5f))
            .AppendInterval(kHold)
            .Append(tween::Move(obj, to, 1.f))
            .Join(tween::Scale(obj, 0.6f, 1.f))
            .AppendCallback([entry] {
                if (!entry || !entry->item) return;
                entry->item->SetActive(false);
                if (entry->name == "map")
                    if (Node* area = AreaManager::Exists() ? AreaManager::Single().areaObject.get() : nullptr)
                        if (auto* first = area->GetComponent<Area0>()) first->CheckMap();
            })
            .SetUnscaled();
        co_await WaitRealtime(kNextWait);
    }
    co_await WaitRealtime(kEndWait);
    HideWithoutAnim();
}

}  // namespace tl
