/*
 * Checks an area's fishing prefabs as loaded templates and collects one text line per broken rule.
 * CheckFishingContent drives it: the hooks by level, then one swimmer per fish row, then the sea
 * scene, with the lines appended to one list in that order. The checks build their template's path
 * from a row id or the area number and add nothing when it does not load. Where later tests read
 * through a part that is absent, a check stops early, so a badly wired prefab can show more
 * problems once the first is mended.
 */
#include "app/content/FishingContentCheck.h"

#include <glm/geometric.hpp>

#include "config/ConfigInit.h"
#include "config/IFishConfig.h"
#include "config/IHookConfig.h"
#include "core/AreaManager.h"
#include "core/GameStatus.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "fishing/FishBase.h"
#include "fishing/FishGSL.h"
#include "fishing/Hook.h"
#include "fishing/Wall.h"

namespace tl::app {
namespace {

void CheckHook(int id, std::vector<std::string>& p) {
    std::string path = "prefab/hook/hook_" + std::to_string(id);
    Node* t = AssetStore::LoadTemplate(path);
    if (!t) return;  // a missing prefab is reported with the other prefab families
    auto* hook = t->GetComponent<Hook>();
    if (!hook) return p.push_back(path + ": no Hook on its root");
    if (!hook->hookCollider || !hook->hookTrail || !hook->hookLine || !hook->rayPoint)
        return p.push_back(path + ": Hook needs its collider, trail, line and ray point");
    if (!hook->hookCollider->isTrigger) p.push_back(path + ": the hook's collider must be a trigger");
    glm::vec3 ray = hook->rayPoint->localPosition();
    // The length is taken over x and y, so a ray point moved along z alone, say (0, 0, 1), still
    // counts as sitting on the hook.
    if (glm::length(glm::vec2(ray.x, ray.y)) <= 0) p.push_back(path + ": the ray point sits on the hook");
}

void CheckSwimmer(int area, const IFishConfig& row, std::vector<std::string>& p) {
    std::string path = "prefab/fishswim/" + std::to_string(area) + "/" + std::to_string(row.id);
    Node* t = AssetStore::LoadTemplate(path);
    if (!t) return;
    auto* fish = t->GetComponent<FishBase>();
    if (!fish) return p.push_back(path + ": no FishBase (or a mover) on its root");
    if (t->tag != "Fish")
        p.push_back(path + ": the swimmer must be tagged \"Fish\" for the hook to touch it");
    if (!fish->spriteRenderer || !fish->fishCollider)
        return p.push_back(path + ": the swimmer needs its picture and collider");
    if (!fish->fishCollider->isTrigger) p.push_back(path + ": the swimmer's collider must be a trigger");
    // The cast also accepts classes derived from FishGSL. A row of rarity 3 passes with whatever
    // FishBase it has.
    if ((row.rarity == 1 || row.rarity == 2) && !dynamic_cast<FishGSL*>(fish))
        p.push_back(path + ": gatekeepers and the dragon hold their place with FishGSL");
}

void CheckSea(int area, const ConfigInit& config, std::vector<std::string>& p) {
    std::string path = AreaManager::AreaScenePath(area);
    Node* t = AssetStore::LoadTemplate(path);
    if (!t) return;
    int wallLayer = LayerMask::NameToLayer("Wall");
    for (auto* wall : t->GetComponentsInChildren<Wall>(true)) {
        Node* n = wall->node();
        std::string who = path + ": wall " + n->name;
        if (n->tag != "Wall" || n->layer != wallLayer)
            p.push_back(who + " must be tagged and layered \"Wall\"");
        auto* box = n->GetComponent<Collider2D>();
        if (!box || !box->isTrigger) p.push_back(who + " needs a trigger collider");
        // One usable point is enough. Unset points are skipped, a point exactly on the limit does
        // not count, and a wall with an empty list is reported.
        bool inside = false;
        for (auto& point : wall->points)
            inside = inside || (point && std::abs(point->position().x) < GameStatus::horizontalLimit);
        if (!inside) p.push_back(who + " has no escape point inside the sea");
    }
    bool dragon = false;
    // The cave is demanded only if some loaded fish row has rarity 2.
    for (auto& [id, row] : config.FishConfigs()) dragon = dragon || row->rarity == 2;
    if (dragon && !t->FindDeep("longdong")) p.push_back(path + ": the dragon's cave \"longdong\" is missing");
}

}  // namespace

std::vector<std::string> CheckFishingContent(ConfigInit& config, int area) {
    std::vector<std::string> p;
    // Levels run from 1 to MaxHookLevel inclusive; a level without a row is skipped.
    for (int level = 1; level <= config.MaxHookLevel(); ++level)
        if (auto row = config.GetHookConfigData(level)) CheckHook(row->id, p);
    for (auto& [id, row] : config.FishConfigs()) CheckSwimmer(area, *row, p);
    CheckSea(area, config, p);
    return p;
}

}  // namespace tl::app
