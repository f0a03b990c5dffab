/*
 * Runs a swimmer's life from its first hit to its removal. OnHitFish takes damage off health and
 * passes on to OnCaptureFish at zero or below; OnCaptureFish reports the catch to FishingLogic,
 * plays the pop and destroys the node when that ends. caught_ is raised before any of this, so a
 * swimmer on its way out is neither hit nor counted again. Wander is the shared turn clock, which
 * calls the derived GetNextPoint.
 */
#include "fishing/FishBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/IFishConfig.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "fishing/RunEffects.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(FishBase);

void FishBase::Reflect(Reflector& r) {
    r("hitColor", hitColor);
    r("fishType", fishType);
    r("spriteRenderer", spriteRenderer);
    r("fishCollider", fishCollider);
    r("speedAdd", speedAdd);
}

// Records the picture's resting place before any jolt moves it; Wiggle starts from it each time.
void FishBase::Awake() {
    if (spriteRenderer) iconTrans = spriteRenderer->node();
    if (iconTrans) iconBase_ = iconTrans->localPosition();
}

void FishBase::InitData() {
    if (!fishConfig) return;
    node()->SetLocalScale(glm::vec3(fishConfig->size));
    health = fishConfig->hp;
}

void FishBase::ResetHealth() {
    if (fishConfig) health = fishConfig->hp;
}

Routine FishBase::Flash() {
    if (spriteRenderer) spriteRenderer->color = hitColor;
    co_await Wait(kFlashTime);
    if (spriteRenderer) spriteRenderer->color = Color::White();
}

void FishBase::OnHitFish(int damage) {
    if (caught_) return;
    // A second hit within the flash time restarts it, or the older routine would turn the colour
    // white too early.
    if (flash_) StopRoutine(flash_);
    flash_ = StartRoutine(Flash());
    health -= damage;
    if (health <= 0) {
        OnCaptureFish();
        return;
    }
    // A hit that leaves the fish alive: a dull knock, a jolt and the damage in orange, nothing like
    // the bright "+1" of a catch.
    SoundManager::Play("FishHit");
    Wiggle();
    RunEffects::FloatText(node()->position() + glm::vec3(0, 0.5f, 0), "-" + std::to_string(damage),
                          Color{1, 0.6f, 0.25f, 1}, kHitTextSize);
    if (Random::Range(1, 100) < kBurstChance) speedAdd = static_cast<float>(Random::Range(3, 6));
}

// A short side-to-side jolt of the picture, worked out from time alone: a shake tween would draw
// random numbers and change how a seeded sea swims.
void FishBase::Wiggle() {
    if (!iconTrans) return;
    Node* icon = iconTrans.get();
    // Hits can come faster than a jolt ends, and two tweens would then write the same position.
    Tween::KillAll(icon);
    icon->SetLocalPosition(iconBase_);
    Ref<Node> ref(icon);
    glm::vec3 base = iconBase_;
    // The factor (1 - k) brings the last step back to base; at k = 0.5 the reach is 0.06 units.
    tween::Float(icon, 0.f, 1.f, kWiggleTime, [ref, base](float k) {
        if (ref) ref->SetLocalPosition(base + glm::vec3(std::sin(k * 28.f) * 0.12f * (1 - k), 0, 0));
    }).SetEase(Ease::Linear);
}

// waitTime may end below zero: 0.01 less a frame of 0.016 gives -0.006, and the next call draws
// the new wait.
void FishBase::Wander(float& waitTime, float dt) {
    if (waitTime > 0) {
        waitTime -= dt;
    } else {
        waitTime = Random::Range(2.f, 6.f);
        GetNextPoint();
        if (Random::Range(0, 100) < 50) speedAdd = Random::Range(1.f, 4.f);
    }
    if (speedAdd > 1) speedAdd -= dt;
}

// Counts catches, not distinct ids: with three ids, the third gatekeeper catch sets dragon. Any
// other catch of rarity 2 starts the count over.
void FishBase::CountSpecial(const IFishConfig& row, const std::vector<int>& gatekeeperIds) {
    if (gatekeeperIds.empty()) return;
    auto& special = GameData::Single().SpecialFish();
    if (std::find(gatekeeperIds.begin(), gatekeeperIds.end(), row.id) != gatekeeperIds.end()) {
        special.shgs += 1;
        LogInfo("深海怪兽" + std::to_string(special.shgs));
        if (special.shgs >= static_cast<int>(gatekeeperIds.size())) special.dragon = true;
    } else if (row.rarity == 2) {
        special.shgs = 0;
        special.dragon = false;
    }
}

void FishBase::OnCaptureFish() {
    if (caught_) return;
    caught_ = true;
    if (fishCollider) fishCollider->SetEnabled(false);
    inited = false;
    SoundManager::Play("Catch");
    if (auto* logic = FishingLogic::Instance.get(); logic && fishConfig) {
        // Both calls are made and the type decides which one counts: AddFish turns the chest type
        // away, AddOtherItem all the others.
        logic->AddFish(fishConfig->id, fishConfig->type);
        logic->AddOtherItem(fishConfig);
        if (spriteRenderer) logic->HangCatch(spriteRenderer->sprite, spriteRenderer->node()->lossyScale().y);
    }
    RunEffects::FloatText(node()->position() + glm::vec3(0, 0.6f, 0), "+1", Color{1, 0.85f, 0.25f, 1});
    // The flash stops here, so the fish pops out in the hit colour.
    StopAllRoutines();
    Node* self = node();
    Ref<Node> me(self);
    glm::vec3 scale = self->localScale();
    auto seq = Sequence::Create();
    seq.Append(tween::Scale(self, scale * 1.1f, 0.1f));
    seq.AppendCallback([] {
        if (auto* logic = FishingLogic::Instance.get()) logic->DoShakeCamera();
    });
    seq.Append(tween::Scale(self, 0.f, 0.3f));
    seq.OnComplete([me] {
        // Needed when the hook is held by a wall, where Descend skips this check.
        if (auto* logic = FishingLogic::Instance.get()) logic->CheckIsFishStop();
        if (me) Destroy(me.get());
    });
    seq.SetTarget(self);
    if (fishConfig && FishManager::Instance) CountSpecial(*fishConfig, FishManager::Instance->GSLIDS);
}

}  // namespace tl
