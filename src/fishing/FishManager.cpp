/*
 * Fills the sea from the fish table and tops it up before each cast. InitFishs starts a routine
 * that passes each row to InitRow, which rolls for it and creates its swimmers through CreateFish;
 * chest rows are only stored, for CheckDragonChest to roll later. CheckFishs refills empty or
 * caught slots and places the gatekeeper that the saved counter shgs points to. That counter and
 * the dragon flag live in GameData and are moved by FishBase::CountSpecial, so this code just
 * reads them.
 */
#include "fishing/FishManager.h"

#include <string>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "config/IFishConfig.h"
#include "core/AreaManager.h"
#include "core/GameStatus.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "fishing/FishBase.h"
#include "frame/ResourceManager.h"

namespace tl {

TL_REGISTER_COMPONENT(FishManager);

Ref<FishManager> FishManager::Instance;

namespace {
using FT = GameConfig::FishType;
bool Is(const IFishConfig& row, FT t) { return row.type == static_cast<int>(t); }
constexpr int kGatekeeper = 1;
}  // namespace

void FishManager::Reflect(Reflector& r) {
    r("fishParent", fishParent);
    r("longdong", longdong);
}

void FishManager::Awake() { Instance = this; }

void FishManager::OnDestroy() {
    // A newer manager may already have taken over Instance, so only the current owner clears it.
    if (Instance == this) Instance.Reset();
}

int FishManager::DrawDepth(int minDepth, int maxDepth) {
    // A band of one depth, or a reversed one, gives minDepth without a draw, so Random::Range gets
    // a proper interval.
    return minDepth >= maxDepth ? minDepth : Random::Range(minDepth, maxDepth);
}

// Depth grows downward while y grows upward. Depth 0 maps to y -5, and with a depthometer of 2
// depth 10 maps to -25.
float FishManager::DepthToY(int depth) { return -GameStatus::depthometer * static_cast<float>(depth) - 5; }

FishBase* FishManager::CreateFish(const std::shared_ptr<const IFishConfig>& fish) {
    if (!fish) return nullptr;
    std::string path =
        "prefab/fishswim/" + std::to_string(AreaManager::CurrentArea()) + "/" + std::to_string(fish->id);
    Node* templ = ResourceManager::Single().LoadObject(path);
    if (!templ) return nullptr;
    Node* copy = Instantiate(templ, fishParent ? fishParent.get() : node());
    auto* base = copy->GetComponent<FishBase>();
    // A prefab without a FishBase could not be hit or tracked, so the copy is destroyed and the
    // caller gets null.
    if (!base) {
        LogError("游动对象没有FishBase：" + path);
        Destroy(copy);
        return nullptr;
    }
    base->fishConfig = fish;
    copy->SetLocalPosition({Random::Range(-GameStatus::horizontalLimit, GameStatus::horizontalLimit),
                            DepthToY(DrawDepth(fish->minDepth, fish->maxDepth)), 0});
    // InitData reads size and hp from fishConfig, so the row must be assigned before this call.
    base->InitData();
    return base;
}

void FishManager::InitFishs() {
    dragonChest.clear();
    fishLists.clear();
    ready = false;
    StartRoutine(DoInitFishs());
}

void FishManager::InitFishsNow() {
    dragonChest.clear();
    fishLists.clear();
    GSLIDS.clear();
    auto* config = ConfigInit::Instance.get();
    if (config) {
        bool over = config->GameConfig().IsDuanWuEnd();
        for (auto& [id, row] : config->FishConfigs()) InitRow(row, over);
    }
    ShowCave();
    ready = true;
}

bool FishManager::InitRow(const std::shared_ptr<const IFishConfig>& row, bool festivalOver) {
    if ((Is(*row, FT::ActivityFish) || Is(*row, FT::ActivityItem)) && festivalOver) return false;
    if (Is(*row, FT::DragonScaleChest)) {
        // Chests are kept aside without a roll, because their chance is drawn per cast and not per
        // scene.
        dragonChest.push_back(row);
        return false;
    }
    // An appear of 0.3 lets the kind in about three times in ten. A failed roll still returns
    // true, as the row has had its turn.
    if (!(row->maxCount >= 1 && row->appear > 0 && Random::Value() <= row->appear)) return true;
    if (row->rarity == kGatekeeper) {
        GSLIDS.push_back(row->id);
        // The id is recorded even when no swimmer is made, since the size of GSLIDS decides when
        // the dragon is due. If the first id is 40 and shgs is 2, only row 42 is created here.
        if (row->id != GSLIDS.front() + GameData::Single().SpecialFish().shgs) return false;
        GSLConfig = CreateFish(row);
        return true;
    }
    FishList list;
    list.fishName = row->name;
    list.fishId = row->id;
    list.fishConfig = row;
    list.fishCount = row->maxCount;
    // A failed creation leaves an empty slot, which CheckFishs tries to fill again before the next
    // cast.
    for (int i = 0; i < row->maxCount; ++i) list.fishs.emplace_back(CreateFish(row));
    list.fishName = row->name + " (" + std::to_string(list.fishs.size()) + ")";
    fishLists.push_back(std::move(list));
    return true;
}

Routine FishManager::DoInitFishs() {
    GSLIDS.clear();
    auto* config = ConfigInit::Instance.get();
    if (config) {
        bool over = config->GameConfig().IsDuanWuEnd();
        // Copies: the table may be reloaded while the routine waits.
        std::vector<std::shared_ptr<const IFishConfig>> rows;
        for (auto& [id, row] : config->FishConfigs()) rows.push_back(row);
        // Waiting a frame after each rolled row spreads the cost of creating swimmers; skipped
        // festival rows, chests and waiting gatekeepers cost no frame.
        for (auto& row : rows)
            if (InitRow(row, over)) co_await EndOfFrame();
    }
    ShowCave();
    ready = true;
}

void FishManager::ShowCave() {
    // The cave belongs to the area object, placed beside the game scene: found by name.
    if (!longdong) longdong = Node::FindInScenes(kCaveName);
    if (longdong) longdong->SetActive(!GameData::Single().SpecialFish().dragon);
}

void FishManager::CheckFishs() {
    for (auto& list : fishLists)
        for (auto& slot : list.fishs) {
            // A swimmer still playing its pop counts as gone, so its slot gets a fresh one while
            // the old one finishes and removes itself.
            if (!slot || slot->caught())
                slot = CreateFish(list.fishConfig);
            else
                slot->ResetHealth();
        }
    auto& special = GameData::Single().SpecialFish();
    LogInfo("当前守门" + std::to_string(special.shgs) + " 龙 " + (special.dragon ? "True" : "False"));
    if (GSLIDS.empty()) return;
    // CountSpecial has already moved shgs by the time a gatekeeper is caught, so the index gives
    // the next one. With three ids and shgs at 3 the range check fails and no gatekeeper is
    // placed.
    if (!GSLConfig || GSLConfig->caught()) {
        ShowCave();
        if (special.shgs >= 0 && special.shgs < static_cast<int>(GSLIDS.size()) && ConfigInit::Instance)
            GSLConfig = CreateFish(ConfigInit::Instance->GetFishConfigData(GSLIDS[special.shgs]));
    } else {
        GSLConfig->ResetHealth();
    }
}

void FishManager::CheckDragonChest() {
    if (AreaManager::CurrentArea() != kChestArea) return;
    // Chests left from the last cast are removed before the new roll, so they do not pile up.
    for (auto& chest : dragonChestObjs)
        if (chest) Destroy(chest->node());
    dragonChestObjs.clear();
    for (auto& row : dragonChest) {
        if (row->maxCount < 1 || row->appear <= 0) continue;
        if (Random::Value() > row->appear) continue;
        for (int i = 0; i < row->maxCount; ++i)
            if (auto* chest = CreateFish(row)) dragonChestObjs.emplace_back(chest);
    }
}

// The returned pointers own nothing and hold only while the swimmers live, so callers should use
// them at once. Swimmers in their catch animation are left out.
std::vector<FishBase*> FishManager::Swimmers() const {
    std::vector<FishBase*> out;
    for (auto& list : fishLists)
        for (auto& f : list.fishs)
            if (f && !f->caught()) out.push_back(f.get());
    if (GSLConfig && !GSLConfig->caught()) out.push_back(GSLConfig.get());
    for (auto& c : dragonChestObjs)
        if (c && !c->caught()) out.push_back(c.get());
    return out;
}

}  // namespace tl
