/*
 * Replaces the dock's role and ship models when the matching event arrives. The event's argument
 * is ignored and the id is read from GameData, so the new id must be stored there before the event
 * is raised. Both handlers go through Swap, and a changed role is also handed to the walker.
 */
#include "screens/SkinManager.h"

#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/PlayerMove.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "frame/ResourceManager.h"
#include "frame/SpriteAnim.h"

namespace tl {

TL_REGISTER_COMPONENT(SkinManager);

void SkinManager::Reflect(Reflector& r) {
    r("shipParent", shipParent);
    r("roleParent", roleParent);
    r("playerMove", playerMove);
    r("currentShip", currentShip);
    r("currentRole", currentRole);
}

void SkinManager::OnEnable() {
    EventManager::Single().AddListener(EventKeys::change_role, this, &SkinManager::ChangeRole);
    EventManager::Single().AddListener(EventKeys::change_ship, this, &SkinManager::ChangeShip);
}

void SkinManager::OnDisable() {
    EventManager::Single().RemoveListener(EventKeys::change_role, this, &SkinManager::ChangeRole);
    EventManager::Single().RemoveListener(EventKeys::change_ship, this, &SkinManager::ChangeShip);
}

// Unsubscribes here too, so that no listener is left holding a destroyed component.
void SkinManager::OnDestroy() { OnDisable(); }

namespace {

// The model replaces `current` under `parent`; nullptr (and nothing changed) without a model.
Node* Swap(const std::string& path, const Ref<Node>& parent, Ref<Node>& current) {
    // The template and the parent are checked before the old model is destroyed, so a failed load
    // does not leave an empty place.
    Node* tmpl = ResourceManager::Single().LoadObject(path);
    if (!tmpl || !parent) return nullptr;
    if (current) Destroy(current.get());
    Node* model = Instantiate(tmpl, parent.get());
    // The position and scale come from the parent, whatever the template had stored.
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalScale(1);
    current = model;
    return model;
}

}  // namespace

void SkinManager::ChangeRole(const std::any&) {
    Node* model =
        Swap("prefab/skin/skin_" + std::to_string(GameData::Single().RoleId()), roleParent, currentRole);
    if (!model || !playerMove) return;
    auto* figure = model->GetComponent<SpriteRenderer>();
    // The renderer's own sprite is the fallback, and the first "idle" frame replaces it when there
    // is one. Without a "walk" sequence the list stays empty.
    SpritePtr idle = figure ? figure->sprite : nullptr;
    std::vector<SpritePtr> walk;
    if (auto* anim = model->GetComponent<SpriteAnim>())
        for (auto& a : anim->anims) {
            if (a.name == "idle" && !a.sprites.empty()) idle = a.sprites[0];
            if (a.name == "walk") walk = a.sprites;
        }
    // Swap has destroyed the previous role's node, so the walker needs the new renderer along with
    // the frames.
    playerMove->SetRoleSpriteAndAnimation(figure, idle, walk);
}

void SkinManager::ChangeShip(const std::any&) {
    Swap("prefab/ship/ship_" + std::to_string(GameData::Single().ShipId()), shipParent, currentShip);
}

}  // namespace tl
